/*
 * Loads a save record from the stored settings and aborts through FuzzRequire when the result
 * breaks a promise. The constructor fixes the clock and keeps a copy of the shipped content. Each
 * Run puts that copy back, resets the static state of DataLoader and loads; it then holds the
 * record against the content's lists and against the text that loading stored. Content, clock and
 * loader are global, so runs must follow one another and not overlap.
 */
#include "SaveLoadCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "FuzzRequire.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "persistence/SaveRepairs.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "platform/storage/StoredSettings.h"

namespace {

// The sign is tested first, since a negative index turned into size_t would become a huge number.
// An empty list refuses every index, so a passed check also proves that the list has an entry.
bool Within(int32_t index, size_t count) {
    return index >= 0 && size_t(index) < count;
}

}  // namespace

SaveLoadCheck::SaveLoadCheck() {
    Debug::SetEchoToStderr(false);
    // With a fixed time, a replayed input sees the same date as the run that found it.
    SaveDate::SetClock([] { return SaveDate::Make(2026, 6, 15, 12, 0, 0); });
    std::string error;
    if (!GameContent::Load(ARENA_CONTENT_DIR, error)) {
        std::fprintf(stderr, "arena fuzz: the shipped content does not load: %s\n", error.c_str());
        std::abort();
    }
    content_ = GameContent::instance();
}

void SaveLoadCheck::Run() {
    // Loading changes the design's colours of skin 0: each run starts from
    // the content as shipped.
    GameContent::instance() = content_;
    // These statics outlive a run; without the reset, the record of an earlier input could stand
    // in for this one's.
    DataLoader::isLoaded = false;
    DataLoader::gameSave.reset();
    DataLoader::gameSave_BackUp.reset();
    DataLoader::idWeaponBest = 0;
    DataLoader::LoadData();
    FuzzRequire(DataLoader::isLoaded && DataLoader::gameSave != nullptr, "loading gives a record");
    CheckRanges(*DataLoader::gameSave, GameContent::instance());
    CheckStoredRecord(*DataLoader::gameSave);
}

void SaveLoadCheck::CheckRanges(const GameSave& save, const GameContent& content) {
    const auto& weapons = content.listWeapon;
    FuzzRequire(Within(save.idWeapon, weapons.size()), "idWeapon is a weapon");
    // Indexing `weapons` is in bounds only because the check above aborts on a bad idWeapon.
    FuzzRequire(Within(save.idSkin, weapons[size_t(save.idWeapon)].listSkin.size()),
                "idSkin is a skin of the weapon");
    // One index serves both palettes, so the shorter one sets the limit: sizes 12 and 10 allow 0
    // to 9.
    const size_t palette =
        std::min(content.gameManager.listColors.size(), content.gameManager.listColorsChar.size());
    FuzzRequire(Within(save.idMaterial, palette), "idMaterial is a colour of both palettes");
    // -1 is accepted beside the modes 0 to 2.
    FuzzRequire(
        save.idMode >= -1 && save.idMode <= 2 && save.idMode_old >= -1 && save.idMode_old <= 2,
        "idMode and idMode_old are modes");
    FuzzRequire(Within(save.rank, content.gameManager.amountExp_NextRank.size()), "rank is a rank");
    // Levels are numbered through all entries of listDataLevel: a MAX_DAY of 30 and 3 entries
    // would allow 0 to 89.
    const size_t levels = size_t(content.gameManager.MAX_DAY) * content.listDataLevel.size();
    FuzzRequire(Within(save.zombie_level, levels) && Within(save.zombie_level_old, levels),
                "zombie levels are levels");
    const size_t abilities = content.listAbility.size();
    FuzzRequire(Within(save.idAbility_Cur, abilities) && Within(save.idAbility_Cur_1, abilities) &&
                    Within(save.idAbility_Cur_2, abilities),
                "the abilities are abilities");
    // Equal sizes are required first because the loop below uses one index for both lists.
    FuzzRequire(save.updateProperty.size() == content.listProperty.size(),
                "one upgrade level per property");
    for (size_t i = 0; i < save.updateProperty.size(); ++i) {
        const int32_t level = save.updateProperty[i];
        // The upper bound is inclusive: with 5 prices the levels run from 0 to 5. A level equal to
        // the list's size is therefore valid but must not be used as an index into the prices.
        FuzzRequire(level >= 0 && size_t(level) <= content.listProperty[i].costUpgrade.size(),
                    "upgrade levels are within their price lists");
    }
    FuzzRequire(save.gameMode.has_value(), "the modes are built");
    for (const GameMode_Save& mode : *save.gameMode)
        FuzzRequire(Within(mode.idMap, content.listMap.size()), "each mode's map is a map");
    FuzzRequire(Within(save.idCharSkin, content.listCharSkin.size()), "idCharSkin is a skin");
    // A record without offers is valid; one that has them may hold no more than there are
    // character skins, though repeats are not looked for.
    if (save.listSkinOffer) {
        FuzzRequire(save.listSkinOffer->size() <= content.listCharSkin.size(),
                    "no more skin offers than skins");
        for (int32_t offer : *save.listSkinOffer)
            FuzzRequire(Within(offer, content.listCharSkin.size()), "skin offers are skins");
    }
    // Presence and size are settled here, so the loop can dereference the list and index it by
    // weapon.
    FuzzRequire(save.listWeapon && save.listWeapon->size() == weapons.size(),
                "one weapon entry per weapon");
    for (size_t i = 0; i < weapons.size(); ++i) {
        const Weapon_Save& entry = (*save.listWeapon)[i];
        const auto& skins = weapons[i].listSkin;
        // The colour slots of the weapon's first skin set the expected number. A weapon without
        // skins has nothing to compare with, so its colours are passed over.
        if (entry.listColor && !skins.empty())
            FuzzRequire(entry.listColor->size() == skins[0].listColor.size(),
                        "one colour per colour slot");
        // For a weapon without skins the unlock list has to be empty, as no index lies within an
        // empty list.
        for (int32_t skin : entry.listUnlock)
            FuzzRequire(Within(skin, skins.size()), "unlocked skins are skins of the weapon");
    }
    FuzzRequire(save.listCharSkin && save.listCharSkin->size() == content.listCharSkin.size(),
                "one entry per character skin");
    FuzzRequire(save.gold >= 0 && save.goldIcrease >= 0 && save.exp >= 0,
                "gold, goldIcrease and exp are not negative");
}

void SaveLoadCheck::CheckStoredRecord(const GameSave& save) {
    // The loaded record was written; the next start reads it as it was.
    StoredSettings::Close();
    StoredSettings::Open(folder_.path());
    FuzzRequire(StoredSettings::IsText("GameSave"), "the loaded record is stored as a text");
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so fails the next check.
    const Json stored = Json::parse(StoredSettings::GetString("GameSave"), nullptr, false);
    FuzzRequire(stored.is_object(), "the stored record is a JSON object");
    SaveRepairs repairs;
    const GameSave reread = GameSave::FromJson(stored, repairs);
    // The first repair is printed before the check aborts, so the output shows what changed and
    // not only that something did.
    if (!repairs.empty()) std::fprintf(stderr, "%s\n", repairs.notes.front().c_str());
    FuzzRequire(repairs.empty(), "the written record reads back without a change");
    // Both records are compared in their JSON form, so a field that ToJson does not write would go
    // unnoticed here.
    FuzzRequire(reread.ToJson() == save.ToJson(), "the written record reads back as it was");
    StoredSettings::Close();
}
