#include "persistence/GameSave.h"

#include "persistence/SaveDate.h"
#include "persistence/SaveField.h"
#include "platform/device/Device.h"

GameSave::GameSave() : user_id(Device::uniqueIdentifier()), version(Device::appVersion()) {
    LocalDateTime now = SaveDate::Now();
    timeInstall = timeCompletedTutorial = time = timeQuit = timeShowInter = SaveDate::Format(now);
    timeOfflineEarning = SaveDate::Format(now - std::chrono::hours(2));
}

Json GameSave::ToJson() const {
    Json out = Json::object();
    VisitFields(*this,
                [&](const char* key, const auto& value) { out[key] = SaveField::Write(value); });
    return out;
}

GameSave GameSave::FromJson(const Json& object) {
    GameSave save;
    VisitFields(save, [&](const char* key, auto& value) { SaveField::Read(object, key, value); });
    return save;
}
