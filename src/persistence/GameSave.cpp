/*
 * Builds a fresh save record and converts it to and from JSON through the one VisitFields list.
 * Reading fills the plain fields first, then takes the upgrade levels and the mode list
 * separately, since their elements have meaning by position.
 */
#include "persistence/GameSave.h"

#include <string_view>

#include "persistence/SaveDate.h"
#include "persistence/SaveField.h"
#include "platform/device/Device.h"

GameSave::GameSave() : user_id(Device::uniqueIdentifier()), version(Device::appVersion()) {
    // One clock reading serves all the dates, so they agree with each other.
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

GameSave GameSave::FromJson(const Json& object, SaveRepairs& repairs) {
    GameSave save;
    VisitFields(save, [&](std::string_view key, auto& value) {
        // These two are read after the walk. key.data() works as a C string because VisitFields
        // passes string literals.
        if (key != "updateProperty" && key != "gameMode")
            SaveField::Read(object, key.data(), value, repairs, std::string(key));
    });
    SaveField::ReadLevels(object, "updateProperty", save.updateProperty, repairs, "updateProperty");
    ReadModes(object, save, repairs);
    return save;
}

void GameSave::ReadModes(const Json& object, GameSave& save, SaveRepairs& repairs) {
    auto it = object.find("gameMode");
    // Each early return leaves the list empty, as a fresh record holds no modes until loading
    // builds them.
    if (it == object.end()) return;
    if (it->is_null()) return save.gameMode.reset();
    if (!it->is_array())
        return repairs.Note("gameMode",
                            "stored " + SaveField::Shown(*it) + " is not a list; kept the default");
    const auto fresh = GameMode_Save::Defaults();
    std::vector<GameMode_Save> modes;
    // An element's index is its mode number, so a bad one is replaced in place: in [{...}, 5] the
    // 5 becomes the fresh "Survival" entry. From index 3 on there is no fresh entry to take.
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string at = "gameMode[" + std::to_string(i) + "]";
        const Json& item = (*it)[i];
        if (item.is_object()) {
            modes.push_back(GameMode_Save::FromJson(item, repairs, at + "."));
        } else if (i < fresh.size()) {
            repairs.Note(at, "stored " + SaveField::Shown(item) +
                                 " is not an entry; the mode starts afresh");
            modes.push_back(fresh[i]);
        } else {
            repairs.Note(at, "stored " + SaveField::Shown(item) + " is not an entry; dropped");
        }
    }
    save.gameMode = std::move(modes);
}
