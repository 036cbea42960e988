/*
 * Keeps the developer key and the app id in one shared state and appends starts and events to a
 * JSON lines file. SetDevKey and SetAppId belong before Init, which compares its key with the
 * stored one and copies the stored app id into the start record.
 */
#include "platform/services/AttributionService.h"

#include "platform/engine/Debug.h"
#include "platform/services/JsonLinesFile.h"

namespace {

struct State {
    JsonLinesFile file{"attribution.jsonl"};
    std::string devKey;
    std::string appId;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AttributionService::SetDevKey(const std::string& devKey) {
    S().devKey = devKey;
}

void AttributionService::SetAppId(const std::string& appId) {
    S().appId = appId;
}

void AttributionService::Init(const std::string& devKey, const std::string& receiver) {
    // A missing or different key only warns; the start record is written either way.
    if (devKey.empty() || devKey != S().devKey)
        Debug::LogWarning("attribution started without the developer key that was set");
    S().file.Append({{"start", {{"app_id", S().appId}, {"receiver", receiver}}}});
}

void AttributionService::SendEvent(const std::string& name,
                                   const std::map<std::string, std::string>& values) {
    // "values" starts as an object, so an event without values is written with {}.
    Json record = {{"event", name}, {"values", Json::object()}};
    for (const auto& [key, value] : values) record["values"][key] = value;
    S().file.Append(record);
}

std::string AttributionService::path() {
    return S().file.path();
}
