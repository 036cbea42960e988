/*
 * Turns each call into one JSON record and appends it through a single file object shared by the
 * whole program. The overload for one parameter goes through the list overload, so both produce
 * the same record shape.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/services/JsonLinesFile.h"

namespace {

// Built on first use, so it does not depend on the order in which statics of different files are
// initialised.
JsonLinesFile& File() {
    static JsonLinesFile file("analytics.jsonl");
    return file;
}

// The type is written beside the value because a JSON reader may take a whole 5 and a
// floating-point 5.0 for the same number.
Json ToJson(const AnalyticsParameter& parameter) {
    Json out = {{"name", parameter.name}};
    if (auto* text = std::get_if<std::string>(&parameter.value)) {
        out["type"] = "string";
        out["value"] = *text;
    } else if (auto* whole = std::get_if<int64_t>(&parameter.value)) {
        out["type"] = "int64";
        out["value"] = *whole;
    } else {
        out["type"] = "double";
        out["value"] = std::get<double>(parameter.value);
    }
    return out;
}

}  // namespace

void AnalyticsService::LogEvent(const std::string& name) {
    File().Append({{"event", name}});
}

void AnalyticsService::LogEvent(const std::string& name, const AnalyticsParameter& parameter) {
    LogEvent(name, std::vector<AnalyticsParameter>{parameter});
}

void AnalyticsService::LogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json params = Json::array();
    for (const AnalyticsParameter& p : parameters) params.push_back(ToJson(p));
    File().Append({{"event", name}, {"params", params}});
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    File().Append({{"user_property", name}, {"value", value}});
}

std::string AnalyticsService::path() {
    return File().path();
}
