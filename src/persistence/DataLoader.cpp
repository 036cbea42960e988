/*
 * Turns the stored text into the one GameSave the game runs on, then writes it back. LoadData runs
 * the steps in a fixed order: read, repair dates, count the session, limit indexes and amounts,
 * report, then rebuild the mode, weapon and skin lists from the design content with the stored
 * progress laid over them. The steps share g_repairs, where they note the stored values they had
 * to change. Those notes decide, just before SaveGame replaces the stored text, whether that text
 * is first kept under another key.
 */
#include "persistence/DataLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "persistence/GameContent.h"
#include "persistence/Property.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SaveDate.h"
#include "persistence/SaveRepairs.h"
#include "persistence/TrimmedJson.h"
#include "persistence/WeaponOrderCheck.h"
#include "platform/engine/Debug.h"
#include "platform/storage/StoredSettings.h"

bool DataLoader::isLoaded = false;
int64_t DataLoader::dayOpen_DayZ = 2;
int32_t DataLoader::idWeaponBest = 0;
std::shared_ptr<GameSave> DataLoader::gameSave;
std::shared_ptr<GameSave> DataLoader::gameSave_BackUp;
std::optional<std::string> DataLoader::storedText_;

namespace {

constexpr const char* kSaveKey = "GameSave";

// Borrowed: nothing here deletes it, so the registered object must outlive its use or be replaced
// by null.
SessionAnalytics* g_analytics = nullptr;
// What the load in progress changed in the stored record.
SaveRepairs g_repairs;

// The calendar day itself: a number built as year x 366 + month x 31 + day
// would put 31 December after the next 1 January (12 x 31 + 31 > 366).
std::chrono::local_days Day(LocalDateTime time) {
    // Flooring drops the time of day, so 23:59 and 00:01 two minutes later are one day apart,
    // while two times on the same date compare equal.
    return std::chrono::floor<std::chrono::days>(time);
}

// yyyyMMddHHmmss, for the key that keeps a stored record aside.
std::string Stamp(LocalDateTime time) {
    std::string text = SaveDate::Format(time);  // dd/MM/yyyy HH:mm:ss
    // Offsets 6, 3 and 0 pick year, month and day, then 11, 14 and 17 the time. With the largest
    // unit first, the keys sort by time.
    return text.substr(6, 4) + text.substr(3, 2) + text.substr(0, 2) + text.substr(11, 2) +
           text.substr(14, 2) + text.substr(17, 2);
}

// A key no earlier copy holds, so that no copy is ever written over.
std::string AsideKey() {
    const std::string base = std::string(kSaveKey) + "_unreadable_" + Stamp(SaveDate::Now());
    std::string key = base;
    // The stamp is exact only to the second. A second copy within that second gets "_2", a third
    // "_3"; the first keeps the plain name.
    for (int n = 2; StoredSettings::HasKey(key); ++n) key = base + "_" + std::to_string(n);
    return key;
}

// Sets `index` to `fallback` (or 0 when that is out of range too) unless it
// is below `count`; does nothing for an empty list, which has no valid index.
void KeepInRange(int32_t& index, size_t count, int32_t fallback, const std::string& field) {
    if (count == 0 || (index >= 0 && size_t(index) < count)) return;
    // The fallback is tested against the same list: index 9 in a list of 5 with fallback 6 becomes
    // 0, while index 20 in a list of 12 becomes 6.
    int32_t fixed = fallback >= 0 && size_t(fallback) < count ? fallback : 0;
    g_repairs.Note(field, std::to_string(index) + " is outside its list of " +
                              std::to_string(count) + "; set to " + std::to_string(fixed));
    index = fixed;
}

// Brings a level into [0, max] at the nearest end, keeping what was reached.
void KeepLevel(int32_t& level, int32_t max, const std::string& field) {
    // A negative max comes from an empty design list (size - 1). It must return here, because
    // std::clamp is undefined when the lower bound exceeds the upper.
    if (max < 0 || (level >= 0 && level <= max)) return;
    int32_t fixed = std::clamp(level, 0, max);
    g_repairs.Note(field, std::to_string(level) + " is outside 0.." + std::to_string(max) +
                              "; set to " + std::to_string(fixed));
    level = fixed;
}

// The stored text as JSON; discarded when it is not JSON. What nests far
// deeper than a record does (record, list, entry, colour) is nothing the
// record reads: it is skipped, and the rest kept.
Json ParseRecord(const std::string& text) {
    constexpr int kMaxDepth = 16;
    return TrimmedJson::Parse(text, kMaxDepth);
}

// The smaller size makes an index valid in both colour lists: 12 and 10 give 10. An empty list is
// left out of the comparison, so 0 and 10 also give 10; only two empty lists give 0, which
// KeepInRange then ignores.
size_t PaletteSize() {
    const auto& settings = GameContent::instance().gameManager;
    size_t a = settings.listColors.size(), b = settings.listColorsChar.size();
    if (a == 0 || b == 0) return std::max(a, b);
    return std::min(a, b);
}

// One stored colour per colour slot: extra ones are cut, missing ones black.
std::vector<Vector3> FitColours(std::vector<Vector3> colours, size_t slots,
                                const std::string& field) {
    if (colours.size() == slots) return colours;
    // Noted before the resize, since the message quotes the stored count.
    g_repairs.Note(
        field, std::to_string(colours.size()) + " colours for its " + std::to_string(slots) +
                   " colour slots; " +
                   (colours.size() > slots ? "the extra ones dropped" : "the missing ones black"));
    colours.resize(slots);
    return colours;
}

// The stored skin indexes below `skins`; the others are dropped.
std::vector<int32_t> FitUnlocks(const std::vector<int32_t>& stored, size_t skins,
                                const std::string& field) {
    // Order and duplicates survive: with 5 skins, {2, 7, 0, 2} becomes {2, 0, 2}.
    std::vector<int32_t> kept;
    for (int32_t skin : stored)
        if (skin >= 0 && size_t(skin) < skins)
            kept.push_back(skin);
        else
            g_repairs.Note(field, "skin " + std::to_string(skin) + " is outside its " +
                                      std::to_string(skins) + " skins; dropped");
    return kept;
}

// Offered character skins: indexes into the skin list, no more entries than
// it has skins, so that a damaged list is not carried into every save.
void FitSkinOffers(std::vector<int32_t>& offers, size_t skins) {
    std::vector<int32_t> kept = FitUnlocks(offers, skins, "listSkinOffer");
    // Duplicates can still make the list too long. With 3 skins, {0, 0, 1, 2, 9} first loses the
    // 9, then is cut to {0, 0, 1}.
    if (kept.size() > skins) {
        g_repairs.Note("listSkinOffer", std::to_string(kept.size()) + " offers for its " +
                                            std::to_string(skins) +
                                            " skins; the extra ones dropped");
        kept.resize(skins);
    }
    offers = std::move(kept);
}

}  // namespace

// Register before LoadData: the session is reported once, during the load, and a front set later
// gets no start event from here.
void DataLoader::SetAnalytics(SessionAnalytics* analytics) {
    g_analytics = analytics;
}

SessionAnalytics* DataLoader::analytics() {
    return g_analytics;
}

void DataLoader::LoadData() {
    // gameSave is set before the remaining steps run, so a call made from inside the load, for
    // example by a listener of `saved`, returns here instead of starting a second one.
    if (isLoaded || gameSave) return;
    g_repairs = SaveRepairs();
    gameSave = std::make_shared<GameSave>(ReadStored());
    // Must precede CountSession, which dereferences the parsed save.time without testing it.
    RepairDates(*gameSave);
    CountSession(*gameSave);
    // Must precede ReportSession and LoadListWeapon, which both use idWeapon.
    BringIndexesIntoRange(*gameSave);
    KeepAmountsNotNegative(*gameSave);
    ReportSession(*gameSave);
    LoadMode();
    LoadListWeapon();
    // Needs the list LoadListWeapon has just built, with one entry per weapon in design order.
    ApplyPlayerColours();
    LoadListCharSkin();
    // Placed after the last step that can note a repair and before SaveGame, which overwrites the
    // text under the main key.
    KeepRepairedTextAside();
    SaveGame();
    // Set after the write, so listeners of `saved` still see false during this first save.
    isLoaded = true;
}

// Only a JSON object fills storedText_. The other outcomes return a fresh record and either have
// nothing to keep or have made their copy here already, so KeepRepairedTextAside does nothing for
// them.
GameSave DataLoader::ReadStored() {
    storedText_.reset();
    if (!StoredSettings::HasKey(kSaveKey)) return GameSave();
    if (!StoredSettings::IsText(kSaveKey)) {
        // Kept as the number it is, beside the record.
        std::string aside = AsideKey();
        StoredSettings::SetInt(aside, StoredSettings::GetInt(kSaveKey));
        Debug::LogError("the stored save is a number, not a record; kept as \"" + aside +
                        "\", play goes on with a fresh record");
        return GameSave();
    }
    std::string text = StoredSettings::GetString(kSaveKey);
    Json stored = ParseRecord(text);
    // The JSON text null holds no progress, so no copy is made. Text that fails to parse gives a
    // discarded value, neither null nor an object, and goes on to the copy below.
    if (stored.is_null()) return GameSave();
    if (stored.is_object()) {
        storedText_ = text;
        return GameSave::FromJson(stored, g_repairs);
    }
    // Kept beside the record, so that the next save cannot destroy it.
    std::string aside = AsideKey();
    StoredSettings::SetString(aside, text);
    Debug::LogError("the stored save is not a JSON record; kept as \"" + aside +
                    "\", play goes on with a fresh record");
    return GameSave();
}

void DataLoader::KeepRepairedTextAside() {
    // A record that loaded unchanged makes no copy, so ordinary starts do not pile up keys in the
    // settings.
    if (g_repairs.empty() || !storedText_) return;
    std::string aside = AsideKey();
    StoredSettings::SetString(aside, *storedText_);
    for (const std::string& note : g_repairs.notes) Debug::LogWarning("save " + note);
    // The count can run ahead of the notes kept: 120 changes with 50 notes log those 50 and then
    // "70 more".
    if (g_repairs.count > g_repairs.notes.size())
        Debug::LogWarning("save: and " + std::to_string(g_repairs.count - g_repairs.notes.size()) +
                          " more changes of the same kinds");
    Debug::LogError("the stored save took " + std::to_string(g_repairs.count) +
                    " changes to load (above); the text as stored is kept as \"" + aside + "\"");
    storedText_.reset();
}

void DataLoader::RepairDates(GameSave& save) {
    // Pairs each name for the log with a pointer into the save, so the loop can replace a bad text
    // in place.
    const std::pair<const char*, std::string*> dates[] = {
        {"timeInstall", &save.timeInstall},
        {"timeCompletedTutorial", &save.timeCompletedTutorial},
        {"time", &save.time},
        {"timeQuit", &save.timeQuit},
        {"timeOfflineEarning", &save.timeOfflineEarning},
        {"timeShowInter", &save.timeShowInter}};
    for (auto [name, field] : dates) {
        if (SaveDate::Parse(*field)) continue;
        g_repairs.Note(name, "\"" + *field + "\" is not a date dd/MM/yyyy HH:mm:ss; taken as now");
        *field = SaveDate::NowText();
    }
}

void DataLoader::CountSession(GameSave& save) {
    // A new record keeps its initial counters and date; its first session only switches vibration
    // on.
    if (save.isNew) {
        StoredSettings::SetInt("Vibrate", 1);
        return;
    }
    SaturatingInt::Increment(save.sessionCount);
    LocalDateTime now = SaveDate::Now();
    // save.time moves only when the calendar day does. Several sessions in one day count once, a
    // gap of five days adds one, and a clock set back adds nothing.
    if (Day(now) > Day(*SaveDate::Parse(save.time))) {
        save.time = SaveDate::Format(now);
        SaturatingInt::Increment(save.daysPlayed);
    }
}

void DataLoader::BringIndexesIntoRange(GameSave& save) {
    const GameContent& content = GameContent::instance();
    const auto& weapons = content.listWeapon;
    // The weapon comes first, because the valid range of idSkin is the skin list of the weapon
    // chosen here.
    KeepInRange(save.idWeapon, weapons.size(), 0, "idWeapon");
    // KeepInRange leaves the index alone when there are no weapons, so it is tested again before
    // it is used.
    if (save.idWeapon >= 0 && size_t(save.idWeapon) < weapons.size())
        KeepInRange(save.idSkin, weapons[size_t(save.idWeapon)].listSkin.size(), 1, "idSkin");
    KeepInRange(save.idMaterial, PaletteSize(), 3, "idMaterial");
    // Modes -1 (the tutorial) to 2 index the mode records.
    for (auto [field, name] : {std::pair{&save.idMode, "idMode"}, {&save.idMode_old, "idMode_old"}})
        if (*field < -1 || *field > 2) {
            g_repairs.Note(name, std::to_string(*field) + " is not a mode -1..2; set to 1");
            *field = 1;
        }
    // The highest rank is the last index of the list; an empty list gives -1 and leaves the rank
    // as stored.
    KeepLevel(save.rank, int32_t(content.gameManager.amountExp_NextRank.size()) - 1, "rank");
    // The highest regular level; Day Z's 364 lies below it in valid content.
    const int64_t levels =
        int64_t(content.gameManager.MAX_DAY) * int64_t(content.listDataLevel.size());
    // The product is taken in 64 bits and capped before narrowing. 60 days in 3 cities give 180
    // levels, so the last is 179; no cities give -1, and KeepLevel then changes nothing.
    const int32_t lastLevel = int32_t(std::min<int64_t>(levels, INT32_MAX) - 1);
    KeepLevel(save.zombie_level, lastLevel, "zombie_level");
    KeepLevel(save.zombie_level_old, lastLevel, "zombie_level_old");
    const size_t abilities = content.listAbility.size();
    KeepInRange(save.idAbility_Cur, abilities, 6, "idAbility_Cur");
    KeepInRange(save.idAbility_Cur_1, abilities, 6, "idAbility_Cur_1");
    // The fallback counts only if the list reaches it: with 8 abilities, 11 is out of range too
    // and the index becomes 0.
    KeepInRange(save.idAbility_Cur_2, abilities, 11, "idAbility_Cur_2");
    BringLevelsIntoRange(save.updateProperty);
    if (save.listSkinOffer) FitSkinOffers(*save.listSkinOffer, content.listCharSkin.size());
}

void DataLoader::KeepAmountsNotNegative(GameSave& save) {
    // Nothing in play makes these negative: a stored one comes from a damaged record.
    for (auto [field, name] :
         {std::pair{&save.gold, "gold"}, {&save.goldIcrease, "goldIcrease"}, {&save.exp, "exp"}})
        if (*field < 0) {
            g_repairs.Note(name, std::to_string(*field) + " is below 0; set to 0");
            *field = 0;
        }
}

void DataLoader::BringLevelsIntoRange(std::vector<int32_t>& levels) {
    // The length is settled first, so that the loop below also covers levels that were missing.
    if (levels.size() != PropertyNames.size()) {
        g_repairs.Note("updateProperty",
                       std::to_string(levels.size()) + " levels for the 4 properties; " +
                           (levels.size() > PropertyNames.size() ? "the extra ones dropped"
                                                                 : "the missing ones at level 0"));
        levels.resize(PropertyNames.size(), 0);
    }
    const auto& properties = GameContent::instance().listProperty;
    // The maximum is the number of prices, not the last index: with 5 prices, levels 0 to 5 are
    // valid and 5 means fully upgraded. Levels without a design property are left as they are.
    for (size_t i = 0; i < levels.size() && i < properties.size(); ++i)
        KeepLevel(levels[i], int32_t(properties[i].costUpgrade.size()),
                  "updateProperty[" + std::to_string(i) + "]");
}

void DataLoader::ReportSession(const GameSave& save) {
    const auto& weapons = GameContent::instance().listWeapon;
    std::string weapon;
    if (save.idWeapon >= 0 && size_t(save.idWeapon) < weapons.size())
        weapon = weapons[size_t(save.idWeapon)].nameWeapon;
    if (g_analytics)
        g_analytics->post_event_start_session(save.playTime, save.idMaterial, weapon, save.idSkin);
    // A missing front is thrown as an exception so that it shares the log line of a failing call;
    // in both cases the load goes on.
    try {
        if (!g_analytics) throw std::runtime_error("no analytics front");
        g_analytics->OnSetUserProperty();
    } catch (const std::exception&) {
        Debug::Log("Lỗi FireBaseManager.me.OnSetUserProperty");
    }
}

// Starts from the default records and lays the stored ones over them by position. Modes the save
// lacks keep their defaults, and stored entries past the default count are dropped.
void DataLoader::LoadMode() {
    if (!gameSave) return;
    std::vector<GameMode_Save> modes = GameMode_Save::Defaults();
    if (gameSave->gameMode) {
        const auto& stored = *gameSave->gameMode;
        for (size_t i = 0; i < modes.size() && i < stored.size(); ++i) {
            modes[i].bestCore = stored[i].bestCore;
            modes[i].top = stored[i].top;
            modes[i].idMap = stored[i].idMap;
        }
    }
    // "Videra RE" always plays map 2, whatever was stored.
    for (size_t i = 1; i < modes.size(); ++i)
        KeepInRange(modes[i].idMap, GameContent::instance().listMap.size(), 0,
                    "gameMode[" + std::to_string(i) + "].idMap");
    // Entry 0 is left out of the range check above because its map is fixed here.
    modes[0].idMap = 2;
    gameSave->gameMode = std::move(modes);
}

// Rebuilds the list in design order and matches stored entries by keyID, so progress follows a
// weapon that moved to another position. A weapon the save does not know keeps its constructor
// values; a stored key that no weapon has is not carried over.
void DataLoader::LoadListWeapon() {
    if (!gameSave) return;
    const auto& weapons = GameContent::instance().listWeapon;
    std::vector<Weapon_Save> entries;
    for (size_t i = 0; i < weapons.size(); ++i) {
        const auto& skins = weapons[i].listSkin;
        Weapon_Save entry(int32_t(i), weapons[i].keyID,
                          skins.empty() ? nullptr : &skins[0].listColor);
        const size_t slots = skins.empty() ? 0 : skins[0].listColor.size();
        const auto* stored = gameSave->listWeapon ? &*gameSave->listWeapon : nullptr;
        for (size_t j = 0; stored && j < stored->size(); ++j) {
            const Weapon_Save& old = (*stored)[j];
            // The search does not stop at a match, so if a key is stored twice, the later entry's
            // values replace the earlier ones.
            if (old.keyID != entry.keyID) continue;
            const std::string at = "listWeapon[" + std::to_string(j) + "].";
            entry.isUnlock = old.isUnlock;
            entry.amountVideAds = old.amountVideAds;
            // An entry without its own lists keeps the new entry's.
            if (old.listColor)
                entry.listColor = FitColours(*old.listColor, slots, at + "listColor");
            std::vector<int32_t> unlocked =
                FitUnlocks(old.listUnlock, skins.size(), at + "listUnlock");
            // If no valid unlock remains, the new entry's own list stays rather than an empty one.
            if (!unlocked.empty()) entry.listUnlock = std::move(unlocked);
        }
        entries.push_back(std::move(entry));
    }
    // The first weapon is owned whatever was stored, so the scan below finds at least one unlocked
    // weapon in a list that has any.
    if (!entries.empty()) entries[0].isBuy = entries[0].isUnlock = true;
    idWeaponBest = 0;
    // The last hit wins: with 0, 2 and 5 unlocked, the result is 5.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isUnlock) idWeaponBest = int32_t(i);
    WeaponOrderCheck::Check(entries, weapons, gameSave->idWeapon);
    // Replaced only now: the loop reads the old list through `stored`, and the check needs
    // `entries` before it is moved from.
    gameSave->listWeapon = std::move(entries);
}

// Overwrites the colours of skin 0 in the shared design content with the player's. From then on
// that skin no longer holds its design colours, and a later LoadListWeapon would pass the player's
// colours to new entries as their defaults.
void DataLoader::ApplyPlayerColours() {
    auto& weapons = GameContent::instance().listWeapon;
    // Each weapon on its own: one that cannot take its colours stops no other.
    for (size_t i = 0; i < weapons.size(); ++i) {
        try {
            // The checked accesses throw for a weapon without skins or a colour list that is
            // missing or short, which takes it to the catch below.
            auto& colours = weapons[i].listSkin.at(0).listColor;
            const auto& own = gameSave->listWeapon.value().at(i).listColor.value();
            for (size_t j = 0; j < colours.size(); ++j)
                colours[j] = Color(own.at(j).x, own.at(j).y, own.at(j).z, 1);
        } catch (const std::exception&) {
            Debug::LogError("?");
        }
    }
}

// Matches by keyID as LoadListWeapon does, then repairs the merged entries; the selected skin is
// checked last.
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
    // Done before the repairs below, so skin 0 is never noted as bought but locked.
    if (!entries.empty()) entries[0].isBuy = entries[0].isUnlock = true;
    for (CharSkin_Save& entry : entries) {
        const std::string at = "listCharSkin[" + std::to_string(entry.id) + "]";
        if (entry.amountVideAds < 0) {
            g_repairs.Note(at + ".amountVideAds",
                           std::to_string(entry.amountVideAds) + " is below 0; set to 0");
            entry.amountVideAds = 0;
        }
        // A skin paid for is owned for good.
        if (entry.isBuy && !entry.isUnlock) {
            g_repairs.Note(at + ".isUnlock", "false for a bought skin; set to true");
            entry.isUnlock = true;
        }
    }
    gameSave->listCharSkin = std::move(entries);
    if (gameSave->idCharSkin < 0 || size_t(gameSave->idCharSkin) >= skins.size()) {
        // With an empty skin list even index 0 lands here; it is already the wanted value, so no
        // repair is noted.
        if (gameSave->idCharSkin != 0)
            g_repairs.Note("idCharSkin", std::to_string(gameSave->idCharSkin) +
                                             " is outside its list of " +
                                             std::to_string(skins.size()) + "; set to 0");
        gameSave->idCharSkin = 0;
    }
}

// Writes even when the held record is gone, taking the backup first and a fresh record last, so
// the code below can rely on gameSave.
void DataLoader::SaveGame() {
    if (!gameSave) {
        if (gameSave_BackUp) {
            // The backup shares the object last saved rather than a snapshot, so changes made to
            // it since that save come back too.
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
    // Raised after the flush, so a listener never hears of a record that has yet to be written.
    saved.Emit(*gameSave);
}
