#include "persistence/DataLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/engine/Debug.h"
#include "platform/storage/StoredSettings.h"

bool DataLoader::isLoaded = false;
int64_t DataLoader::dayOpen_DayZ = 2;
int32_t DataLoader::idWeaponBest = 0;
std::shared_ptr<GameSave> DataLoader::gameSave;
std::shared_ptr<GameSave> DataLoader::gameSave_BackUp;

namespace {

constexpr const char* kSaveKey = "GameSave";

SessionAnalytics* g_analytics = nullptr;

// The calendar day itself: a number built as year x 366 + month x 31 + day
// would put 31 December after the next 1 January (12 x 31 + 31 > 366).
std::chrono::local_days Day(LocalDateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

// yyyyMMddHHmmss, for the key that keeps an unreadable record.
std::string Stamp(LocalDateTime time) {
    std::string text = SaveDate::Format(time);  // dd/MM/yyyy HH:mm:ss
    return text.substr(6, 4) + text.substr(3, 2) + text.substr(0, 2) + text.substr(11, 2) +
           text.substr(14, 2) + text.substr(17, 2);
}

// Sets `index` to `fallback` (or 0 when that is out of range too) unless it
// is below `count`; does nothing for an empty list, which has no valid index.
void KeepInRange(int32_t& index, size_t count, int32_t fallback, const char* field) {
    if (count == 0 || (index >= 0 && size_t(index) < count)) return;
    int32_t fixed = fallback >= 0 && size_t(fallback) < count ? fallback : 0;
    Debug::LogWarning(std::string("save ") + field + " " + std::to_string(index) +
                      " is outside its list of " + std::to_string(count) + "; set to " +
                      std::to_string(fixed));
    index = fixed;
}

size_t PaletteSize() {
    const auto& settings = GameContent::instance().gameManager;
    size_t a = settings.listColors.size(), b = settings.listColorsChar.size();
    if (a == 0 || b == 0) return std::max(a, b);
    return std::min(a, b);
}

}  // namespace

void DataLoader::SetAnalytics(SessionAnalytics* analytics) {
    g_analytics = analytics;
}

SessionAnalytics* DataLoader::analytics() {
    return g_analytics;
}

void DataLoader::LoadData() {
    if (isLoaded || gameSave) return;
    gameSave = std::make_shared<GameSave>(ReadStored());
    RepairDates(*gameSave);
    CountSession(*gameSave);
    BringIndexesIntoRange(*gameSave);
    ReportSession(*gameSave);
    LoadMode();
    LoadListWeapon();
    ApplyPlayerColours();
    LoadListCharSkin();
    SaveGame();
    isLoaded = true;
}

GameSave DataLoader::ReadStored() {
    if (!StoredSettings::HasKey(kSaveKey)) return GameSave();
    std::string text = StoredSettings::GetString(kSaveKey);
    Json stored = Json::parse(text, nullptr, false);
    if (stored.is_null()) return GameSave();
    if (stored.is_object()) return GameSave::FromJson(stored);
    // Kept beside the record, so that the next save cannot destroy it.
    std::string aside = std::string(kSaveKey) + "_unreadable_" + Stamp(SaveDate::Now());
    StoredSettings::SetString(aside, text);
    Debug::LogError("the stored save is not a JSON record; kept as \"" + aside +
                    "\", play goes on with a fresh record");
    return GameSave();
}

void DataLoader::RepairDates(GameSave& save) {
    const std::pair<const char*, std::string*> dates[] = {
        {"timeInstall", &save.timeInstall},
        {"timeCompletedTutorial", &save.timeCompletedTutorial},
        {"time", &save.time},
        {"timeQuit", &save.timeQuit},
        {"timeOfflineEarning", &save.timeOfflineEarning},
        {"timeShowInter", &save.timeShowInter}};
    for (auto [name, field] : dates) {
        if (SaveDate::Parse(*field)) continue;
        Debug::LogWarning(std::string("save date ") + name + " \"" + *field +
                          "\" does not parse; taken as now");
        *field = SaveDate::NowText();
    }
}

void DataLoader::CountSession(GameSave& save) {
    if (save.isNew) {
        StoredSettings::SetInt("Vibrate", 1);
        return;
    }
    save.sessionCount += 1;
    LocalDateTime now = SaveDate::Now();
    if (Day(now) > Day(*SaveDate::Parse(save.time))) {
        save.time = SaveDate::Format(now);
        save.daysPlayed += 1;
    }
}

void DataLoader::BringIndexesIntoRange(GameSave& save) {
    const auto& weapons = GameContent::instance().listWeapon;
    KeepInRange(save.idWeapon, weapons.size(), 0, "idWeapon");
    if (save.idWeapon >= 0 && size_t(save.idWeapon) < weapons.size())
        KeepInRange(save.idSkin, weapons[size_t(save.idWeapon)].listSkin.size(), 1, "idSkin");
    KeepInRange(save.idMaterial, PaletteSize(), 3, "idMaterial");
}

void DataLoader::ReportSession(const GameSave& save) {
    const auto& weapons = GameContent::instance().listWeapon;
    std::string weapon;
    if (save.idWeapon >= 0 && size_t(save.idWeapon) < weapons.size())
        weapon = weapons[size_t(save.idWeapon)].nameWeapon;
    if (g_analytics)
        g_analytics->post_event_start_session(save.playTime, save.idMaterial, weapon, save.idSkin);
    try {
        if (!g_analytics) throw std::runtime_error("no analytics front");
        g_analytics->OnSetUserProperty();
    } catch (const std::exception&) {
        Debug::Log("Lỗi FireBaseManager.me.OnSetUserProperty");
    }
}

void DataLoader::LoadMode() {
    if (!gameSave) return;
    std::vector<GameMode_Save> modes = {
        {0, "Videra RE", 0, 9, 2}, {1, "Survival", 0, 49, 0}, {2, "Zombie City", 0, 999, 0}};
    if (gameSave->gameMode) {
        const auto& stored = *gameSave->gameMode;
        for (size_t i = 0; i < modes.size() && i < stored.size(); ++i) {
            modes[i].bestCore = stored[i].bestCore;
            modes[i].top = stored[i].top;
            modes[i].idMap = stored[i].idMap;
        }
    }
    for (auto& mode : modes)
        KeepInRange(mode.idMap, GameContent::instance().listMap.size(), 0, "idMap");
    modes[0].idMap = 2;
    gameSave->gameMode = std::move(modes);
}

void DataLoader::LoadListWeapon() {
    if (!gameSave) return;
    const auto& weapons = GameContent::instance().listWeapon;
    std::vector<Weapon_Save> entries;
    for (size_t i = 0; i < weapons.size(); ++i) {
        const auto& skins = weapons[i].listSkin;
        Weapon_Save entry(int32_t(i), weapons[i].keyID,
                          skins.empty() ? nullptr : &skins[0].listColor);
        if (gameSave->listWeapon) {
            for (const Weapon_Save& stored : *gameSave->listWeapon) {
                if (stored.keyID != entry.keyID) continue;
                entry.isUnlock = stored.isUnlock;
                entry.amountVideAds = stored.amountVideAds;
                entry.listColor = stored.listColor;
                if (!stored.listUnlock.empty()) entry.listUnlock = stored.listUnlock;
            }
        }
        entries.push_back(std::move(entry));
    }
    if (!entries.empty()) entries[0].isBuy = entries[0].isUnlock = true;
    idWeaponBest = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isUnlock) idWeaponBest = int32_t(i);
    gameSave->listWeapon = std::move(entries);
}

void DataLoader::ApplyPlayerColours() {
    try {
        auto& weapons = GameContent::instance().listWeapon;
        const auto& entries = gameSave->listWeapon.value();
        for (size_t i = 0; i < weapons.size(); ++i) {
            auto& colours = weapons[i].listSkin.at(0).listColor;
            const auto& own = entries.at(i).listColor.value();
            for (size_t j = 0; j < colours.size(); ++j)
                colours[j] = Color(own.at(j).x, own.at(j).y, own.at(j).z, 1);
        }
    } catch (const std::exception&) {
        Debug::LogError("?");
    }
}

void DataLoader::LoadListCharSkin() {
    if (!gameSave) return;
    const auto& skins = GameContent::instance().listCharSkin;
    std::vector<CharSkin_Save> entries;
    for (size_t i = 0; i < skins.size(); ++i) {
        CharSkin_Save entry(int32_t(i), skins[i].keyID);
        if (gameSave->listCharSkin) {
            for (const CharSkin_Save& stored : *gameSave->listCharSkin) {
                if (stored.keyID != entry.keyID) continue;
                entry.isBuy = stored.isBuy;
                entry.isUnlock = stored.isUnlock;
                entry.amountVideAds = stored.amountVideAds;
                entry.play1Game_Unlock1Time = stored.play1Game_Unlock1Time;
            }
        }
        entries.push_back(std::move(entry));
    }
    if (!entries.empty()) entries[0].isBuy = entries[0].isUnlock = true;
    gameSave->listCharSkin = std::move(entries);
    if (gameSave->idCharSkin < 0 || size_t(gameSave->idCharSkin) >= skins.size()) {
        if (gameSave->idCharSkin != 0)
            Debug::LogWarning("save idCharSkin " + std::to_string(gameSave->idCharSkin) +
                              " is outside its list of " + std::to_string(skins.size()) +
                              "; set to 0");
        gameSave->idCharSkin = 0;
    }
}

void DataLoader::SaveGame() {
    if (!gameSave) {
        if (gameSave_BackUp) {
            gameSave = gameSave_BackUp;
            Debug::LogError("gameSave bị null, backup thành công");
        } else {
            gameSave = std::make_shared<GameSave>();
            Debug::LogError("gameSave bị null, backup ko thành công. Reset data");
        }
    }
    gameSave_BackUp = gameSave;
    // A name typed with broken UTF-8 is stored with replacement characters
    // rather than failing the write.
    StoredSettings::SetString(
        kSaveKey, gameSave->ToJson().dump(-1, ' ', false, Json::error_handler_t::replace));
    StoredSettings::Save();
}
