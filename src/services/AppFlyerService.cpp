/*
 * Reads three attribution settings from a JSON file and hands them to the attribution service.
 * Awake decides which instance owns the shared reference and destroys the object of a later one;
 * Start checks that ownership again, keeps the owner across scene loads, and starts the service
 * only when all three texts were read.
 */
#include "services/AppFlyerService.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/json/Json.h"
#include "platform/services/AttributionService.h"

namespace {

Ref<AppFlyerService>& First() {
    static Ref<AppFlyerService> first;
    return first;
}

struct Settings {
    std::string devKey;
    std::string appId;
    std::string callbackReceiver;
};

// Messages name the file and the field, never a value: the key is secret.
std::optional<Settings> ReadSettings() {
    std::string file =
        (std::filesystem::path(Application::contentPath()) / "services.json").string();
    std::ifstream in(file);
    // Exceptions are off, so a missing or malformed file yields a discarded value and reaches the
    // same log line as a missing section.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("attribution")) {
        Debug::LogError(file + ": no \"attribution\" settings; attribution is not started");
        return std::nullopt;
    }
    const Json& section = doc["attribution"];
    Settings settings;
    const std::pair<const char*, std::string*> fields[] = {
        {"devKey", &settings.devKey},
        {"appId", &settings.appId},
        {"callbackReceiver", &settings.callbackReceiver}};
    // Checking stops at the first bad field, so the log names one field at a time and a partly
    // filled Settings is never returned.
    for (auto [key, field] : fields) {
        auto it = section.find(key);
        if (it == section.end() || !it->is_string() || it->get<std::string>().empty()) {
            Debug::LogError(file + ": attribution." + key +
                            " must be a non-empty text; attribution is not started");
            return std::nullopt;
        }
        *field = it->get<std::string>();
    }
    return settings;
}

}  // namespace

void AppFlyerService::Awake() {
    if (First() && First().get() != this) {
        Destroy(gameObject());
        return;
    }
    First() = this;
}

void AppFlyerService::Start() {
    if (First().get() != this) return;  // a duplicate, destroyed at the end of this frame
    DontDestroyOnLoad(gameObject());
    auto settings = ReadSettings();
    if (!settings) return;
    // The key and the identifier are set before Init, which takes the key again along with the
    // receiver.
    AttributionService::SetDevKey(settings->devKey);
    AttributionService::SetAppId(settings->appId);
    AttributionService::Init(settings->devKey, settings->callbackReceiver);
}
