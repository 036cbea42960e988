/*
 * Checks a filled GameContent for the ranges, list lengths and cross-references that the reader
 * does not test. Each helper covers one part of the content and goes through ContentRules, which
 * throws ContentError with the JSON path at the first broken rule, so a run reports one fault. The
 * content is only read, not corrected. Later steps build on earlier ones: length checks stand
 * before code that indexes or divides by what they guard, both inside a helper and across helpers,
 * so their order is part of the logic.
 */
#include "persistence/ContentValidator.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "persistence/CharSkinValidator.h"
#include "persistence/ContentRules.h"
#include "persistence/Property.h"
#include "persistence/WeaponValidator.h"
#include "persistence/ZombieCityDays.h"

namespace {

using R = ContentRules;

constexpr int Zombie_AI = 9;          // the temperament every zombie takes
constexpr int Zombie_Color = 5;       // the colour index of every zombie
constexpr int Max_SaveAbility = 11;   // the save's default start abilities are 6 and 11
constexpr int Min_RewardByTop = 100;  // placements reach 99 (a lost Zombie City day)
constexpr int ArenaMaps = 3;          // one map per arena scene
constexpr int Max_FrameRate = 240;    // a frame of the main loop, per second
constexpr int Max_DaysPerCity = 365;
// Shared bound of `leaderCount`, a map's `maxAI` and a day's `maxEnemyExist`.
constexpr int Max_FightersAlive = 100;  // fighters of one match alive at once

// `name` is the stem the two fields share: "time_Attack" gives paths ending in ".time_Attack_Min"
// and ".time_Attack_Max". Equal bounds pass, and a valid minimum keeps the maximum from being
// negative.
void TimeRange(float min, float max, const std::string& path, const char* name) {
    const std::string p = path + "." + name;
    R::Require(min >= 0, p + "_Min", "must not be negative");
    R::Require(min <= max, p + "_Max", "must not be below " + std::string(name) + "_Min");
}

// Strict: {3, 3} fails at entry 1. Empty and single-entry lists pass, so the caller checks the
// length itself.
void Ascending(const std::vector<int32_t>& list, const std::string& path) {
    for (size_t i = 1; i < list.size(); ++i)
        R::Require(list[i] > list[i - 1], R::At(path, i), "must be above the entry before");
}

void Assets(const GameContent& c) {
    for (const auto& [name, model] : c.models) {
        const std::string path = "$.models." + name;
        R::Require(!model.listColor.empty(), path + ".listColor", "must hold one colour per slot");
        R::Count(model.parts.size(), 1, path + ".parts", "a model is drawn from its parts");
        for (size_t i = 0; i < model.parts.size(); ++i) {
            const auto& part = model.parts[i];
            // `material` indexes `listColor`: with three colours it may be 0 to 2. The check above
            // has ruled out an empty list.
            R::InRange(part.material, 0, static_cast<long long>(model.listColor.size()) - 1,
                       R::At(path + ".parts", i) + ".material");
            R::Require(part.scale.x > 0 && part.scale.y > 0 && part.scale.z > 0,
                       R::At(path + ".parts", i) + ".scale", "must be above 0 on every axis");
        }
    }
    for (const auto& [name, texture] : c.textures)
        R::Positive(texture.tiling, "$.textures." + name + ".tiling");
    for (const auto& [name, picture] : c.pictures)
        if (!picture.model.empty()) R::Model(c, picture.model, "$.pictures." + name + ".model");
}

void Settings(const GameContent& c) {
    const auto& s = c.gameManager;
    const std::string p = "$.gameManager";
    R::AtLeast(s.maxHP, 1, p + ".maxHP");
    R::Positive(s.moveSpeed, p + ".moveSpeed");
    R::Positive(s.hugeBase, p + ".hugeBase");
    R::Require(s.hugeLevelUp >= 0, p + ".hugeLevelUp", "must not be negative");
    R::InRange(s.MAX_DAY, 1, Max_DaysPerCity, p + ".MAX_DAY");
    R::InRange(s.frameRate, 1, Max_FrameRate, p + ".frameRate");
    R::InRange(s.leaderCount, 1, Max_FightersAlive, p + ".leaderCount");

    // Finds the largest counts over all maps, starting from `leaderCount`. With leaderCount 20 and
    // two maps of maxAI 10 and 15 and amountAI 30 and 50, at least 20 colours and 50 names are
    // needed. The inner max with 0 keeps a negative count from turning into a huge size_t in the
    // cast.
    size_t maxAI = static_cast<size_t>(s.leaderCount), amountAI = maxAI;
    for (const auto& map : c.listMap) {
        maxAI = std::max(maxAI, static_cast<size_t>(std::max(map.maxAI, 0)));
        amountAI = std::max(amountAI, static_cast<size_t>(std::max(map.amountAI, 0)));
    }
    R::Count(s.listColorsChar.size(), maxAI, p + ".listColorsChar",
             "one colour per fighter of the largest map");
    // `Zombie_Color` is an index, so at least 6 entries are needed even when `listColorsChar` is
    // shorter; with 30 character colours the minimum is 30.
    R::Count(s.listColors.size(), std::max<size_t>(s.listColorsChar.size(), Zombie_Color + 1),
             p + ".listColors", "as many as listColorsChar, and the zombie colour 5");
    R::Count(s.listColors_SkinCustom.size(), 2, p + ".listColors_SkinCustom",
             "opponents draw from its first half");
    R::Count(s.listName.size(), amountAI, p + ".listName",
             "one name per opponent of the largest map; the last is never drawn");
    for (size_t i = 0; i < s.listName.size(); ++i)
        R::Text(s.listName[i], R::At(p + ".listName", i));

    // The length is checked first because front() below needs an entry. Strict order plus a first
    // entry of at least 1 makes every threshold positive.
    R::Count(s.amountKill_NextAbility.size(), 2, p + ".amountKill_NextAbility",
             "the boss takes entry 1");
    Ascending(s.amountKill_NextAbility, p + ".amountKill_NextAbility");
    R::AtLeast(s.amountKill_NextAbility.front(), 1, p + ".amountKill_NextAbility[0]");
    R::Count(s.amountReward_ByTop.size(), Min_RewardByTop, p + ".amountReward_ByTop",
             "placements reach 99");
    for (size_t i = 0; i < s.amountReward_ByTop.size(); ++i)
        R::AtLeast(s.amountReward_ByTop[i], 0, R::At(p + ".amountReward_ByTop", i));

    R::Count(s.sprite_Ranks.size(), 1, p + ".sprite_Ranks", "the first rank needs a badge");
    R::Require(
        s.amountExp_NextRank.size() == s.sprite_Ranks.size(), p + ".amountExp_NextRank",
        "must hold one threshold per rank badge (" + std::to_string(s.sprite_Ranks.size()) + ")");
    for (size_t i = 0; i < s.amountExp_NextRank.size(); ++i)
        R::AtLeast(s.amountExp_NextRank[i], 1, R::At(p + ".amountExp_NextRank", i));
    for (size_t i = 0; i < s.sprite_Ranks.size(); ++i)
        R::Picture(c, s.sprite_Ranks[i], R::At(p + ".sprite_Ranks", i));
    R::Picture(c, s.iconMapComingSoon, p + ".iconMapComingSoon");

    R::Count(s.listContentLoading.size(), 1, p + ".listContentLoading",
             "a tip is drawn per loading");
    for (size_t i = 0; i < s.listContentLoading.size(); ++i)
        R::Text(s.listContentLoading[i], R::At(p + ".listContentLoading", i));

    if (s.idSurvival_Map != -1)
        R::InRange(s.idSurvival_Map, 0, static_cast<long long>(c.listMap.size()) - 1,
                   p + ".idSurvival_Map");
    // `listDataLevel` has not been checked yet at this point; if it is empty, the upper bound is
    // -1 and every index is refused. The value -1 itself skips the check.
    if (s.idZombieCity_Boss != -1)
        R::InRange(s.idZombieCity_Boss, 0, static_cast<long long>(c.listDataLevel.size()) - 1,
                   p + ".idZombieCity_Boss");
}

void Maps(const GameContent& c) {
    const std::string p = "$.listMap";
    R::Require(c.listMap.size() == ArenaMaps, p, "must hold three maps, one per arena scene");
    const FormUI forms[ArenaMaps] = {FormUI::FormGamePlay_0, FormUI::FormGamePlay_1,
                                     FormUI::FormGamePlay_2};
    // The last of the three temperaments, start + 2, must not pass length - 2, so start is at most
    // length - 4. With 14 entries that is 10, giving 10, 11 and 12. Temperaments has already
    // required 11 entries, so the bound is at least 7.
    const long long maxStart = static_cast<long long>(c.listDataAI.size()) - 4;
    for (size_t i = 0; i < c.listMap.size(); ++i) {
        const auto& map = c.listMap[i];
        const std::string m = R::At(p, i);
        R::Require(map.id == static_cast<int32_t>(i), m + ".id", "must be its list position");
        R::Require(map.formUI == forms[i], m + ".formUI",
                   "must be " + std::string(FormUINames[static_cast<size_t>(forms[i])]));
        R::InRange(map.maxAI, 2, Max_FightersAlive, m + ".maxAI");
        R::AtLeast(map.amountAI, map.maxAI, m + ".amountAI");
        R::Picture(c, map.icon, m + ".icon");
        // Opponents take dataAIStart .. +2, capped at the list length minus 2.
        R::InRange(map.dataAIStart, 0, maxStart, m + ".dataAIStart");
        // The range from start to start + 2 must miss 9: 6 gives 6, 7, 8 and passes, starts 7 to 9
        // each include it and fail, 10 lies past it.
        R::Require(map.dataAIStart > Zombie_AI || map.dataAIStart + 2 < Zombie_AI,
                   m + ".dataAIStart", "must keep its three temperaments off the zombie one (9)");
    }
}

void Temperaments(const GameContent& c) {
    const std::string p = "$.listDataAI";
    // With the minimum of 11 entries the opponents' cap, length - 2, is 9, and the index 9 used
    // after the loop exists.
    R::Count(c.listDataAI.size(), Zombie_AI + 2, p,
             "zombies take 9, opponents are capped at length - 2");
    for (size_t i = 0; i < c.listDataAI.size(); ++i) {
        const auto& a = c.listDataAI[i];
        const std::string t = R::At(p, i);
        R::InRange(a.rate_MoveToEnemy, 0, 100, t + ".rate_MoveToEnemy");
        R::InRange(a.rate_NewNode, 0, 100, t + ".rate_NewNode");
        R::Require(a.rate_MoveToItem >= 0 && a.rate_MoveToItem <= 100, t + ".rate_MoveToItem",
                   "must be from 0 to 100");
        TimeRange(a.time_MoveToEnemy_Min, a.time_MoveToEnemy_Max, t, "time_MoveToEnemy");
        TimeRange(a.time_MoveRangeAttack_Min, a.time_MoveRangeAttack_Max, t,
                  "time_MoveRangeAttack");
        TimeRange(a.time_DelayAttack_Min, a.time_DelayAttack_Max, t, "time_DelayAttack");
        TimeRange(a.time_Attack_Min, a.time_Attack_Max, t, "time_Attack");
        TimeRange(a.time_MoveDodge_Min, a.time_MoveDodge_Max, t, "time_MoveDodge");
        TimeRange(a.time_MoveEnemy_Run_Min, a.time_MoveEnemy_Run_Max, t, "time_MoveEnemy_Run");
        TimeRange(a.time_MoveEnemy_Idle_Min, a.time_MoveEnemy_Idle_Max, t, "time_MoveEnemy_Idle");
    }
    R::Require(c.listDataAI[Zombie_AI].isNoAttack, R::At(p, Zombie_AI) + ".isNoAttack",
               "must be true: zombies never throw");
}

void Cities(const GameContent& c) {
    const std::string p = "$.listDataLevel";
    // Settings has already kept `MAX_DAY` between 1 and 365. The message below is built, with its
    // division by `days`, even when the check passes, so a zero must not get this far.
    const auto days = static_cast<size_t>(c.gameManager.MAX_DAY);
    // The total number of days must exceed `DayZ_Level`, so that a count from 0 reaches it. If the
    // level were 100 and MAX_DAY 30, 100 / 30 + 1 gives 4 cities: 120 days, where 3 would give 90.
    R::Require(c.listDataLevel.size() * days > DayZ_Level, p,
               "must reach the Day Z level " + std::to_string(DayZ_Level) + ": at least " +
                   std::to_string(DayZ_Level / days + 1) + " cities of MAX_DAY days");
    for (size_t i = 0; i < c.listDataLevel.size(); ++i) {
        const auto& city = c.listDataLevel[i].listLevel;
        const std::string l = R::At(p, i) + ".listLevel";
        // Equal lengths make the product of cities and days above the true number of days.
        R::Require(city.size() == days, l, "must hold MAX_DAY (" + std::to_string(days) + ") days");
        for (size_t d = 0; d < city.size(); ++d) {
            const auto& day = city[d];
            const std::string e = R::At(l, d);
            R::AtLeast(day.amountEnemy, 1, e + ".amountEnemy");
            R::InRange(day.maxEnemyExist, 2, Max_FightersAlive, e + ".maxEnemyExist");
            R::Require(day.maxEnemyExist <= day.amountEnemy + 1, e + ".maxEnemyExist",
                       "must not exceed amountEnemy + 1 (the fighter array is filled from it)");
            R::Require(day.multi_Speed > 0, e + ".multi_Speed", "must be above 0");
            R::InRange(day.rate_Dog, 0, 100, e + ".rate_Dog");
            // The two rates share one scale of 0 to 100: a rate_Dog of 30 leaves at most 70 here,
            // so their sum cannot pass 100.
            R::InRange(day.rate_MiniBoss, 0, 100 - day.rate_Dog, e + ".rate_MiniBoss");
            R::InRange(day.AI, 0, static_cast<long long>(c.listDataAI.size()) - 1, e + ".AI");
        }
    }
}

void Bosses(const GameContent& c) {
    const std::string p = "$.listDataBoss";
    R::Count(c.listDataBoss.size(), 2, p, "the boss of city c wears look c modulo 2");
    for (size_t i = 0; i < c.listDataBoss.size(); ++i) {
        const auto& b = c.listDataBoss[i];
        R::Picture(c, b.sprite_Boss, R::At(p, i) + ".sprite_Boss");
        R::Model(c, b.mesh_Hat, R::At(p, i) + ".mesh_Hat");
        R::Positive(b.sca_Hat, R::At(p, i) + ".sca_Hat");
    }
}

void Abilities(const GameContent& c) {
    const std::string p = "$.listAbility";
    // `Max_SaveAbility` is an index, so the list needs 12 entries; this also makes entry 0 below
    // exist.
    R::Count(c.listAbility.size(), Max_SaveAbility + 1, p, "a new save offers abilities 6 and 11");
    R::Require(c.listAbility[0].ability_Type == Ability::StartBigger, R::At(p, 0) + ".ability_Type",
               "must be StartBigger: a player who already starts bigger is shown entry 1 instead");
    std::set<Ability> seen;
    int weighted = 0;
    for (size_t i = 0; i < c.listAbility.size(); ++i) {
        const auto& a = c.listAbility[i];
        const std::string e = R::At(p, i);
        R::Require(a.ability_Type != Ability::None, e + ".ability_Type", "must not be None");
        // insert().second is false when the type is already in the set, so each ability can appear
        // once.
        R::Require(seen.insert(a.ability_Type).second, e + ".ability_Type",
                   "must not repeat an earlier entry");
        R::Text(a.name_Ability, e + ".name_Ability");
        R::Text(a.des, e + ".des");
        R::Picture(c, a.icon, e + ".icon");
        R::AtLeast(a.rate_StartGame, 0, e + ".rate_StartGame");
        // The comparison adds 1 or 0, so this counts the entries with a positive rate, not the sum
        // of the rates.
        weighted += a.rate_StartGame > 0;
    }
    R::Require(weighted >= 3, p,
               "must give at least three abilities a rate_StartGame above 0 "
               "(two are drawn, each excluding one)");
}

void Properties(const GameContent& c) {
    const std::string p = "$.listProperty";
    // The exact length also keeps `PropertyNames[i]` in range inside the loop.
    R::Require(c.listProperty.size() == PropertyNames.size(), p,
               "must hold exactly four properties, in Property order");
    for (size_t i = 0; i < c.listProperty.size(); ++i) {
        const auto& prop = c.listProperty[i];
        const std::string e = R::At(p, i);
        R::Require(prop.type == static_cast<int32_t>(i), e + ".type",
                   "must be its list position (" + std::string(PropertyNames[i]) + ")");
        R::Picture(c, prop.icon, e + ".icon");
        R::Count(prop.costUpgrade.size(), 1, e + ".costUpgrade", "a property has a first upgrade");
        // Costs are steps between levels: 3 costs lead through levels 0 to 3, so `valueUpgrade`
        // and `des` need 4 entries each.
        R::Require(prop.valueUpgrade.size() == prop.costUpgrade.size() + 1, e + ".valueUpgrade",
                   "must hold one entry more than costUpgrade");
        R::Require(prop.des.size() == prop.costUpgrade.size() + 1, e + ".des",
                   "must hold one entry more than costUpgrade");
        for (size_t l = 0; l < prop.des.size(); ++l) R::Text(prop.des[l], R::At(e + ".des", l));
        for (size_t l = 0; l < prop.costUpgrade.size(); ++l)
            R::AtLeast(prop.costUpgrade[l], 1, R::At(e + ".costUpgrade", l));
        for (size_t l = 0; l < prop.valueUpgrade.size(); ++l) {
            R::Require(prop.valueUpgrade[l] >= 0, R::At(e + ".valueUpgrade", l),
                       "must not be negative");
            if (l > 0)
                R::Require(prop.valueUpgrade[l] >= prop.valueUpgrade[l - 1],
                           R::At(e + ".valueUpgrade", l), "must not be below the level before");
        }
    }
    // At least one cost means at least two values here, so front() and back() exist. Since values
    // never fall from level to level, the first is the smallest and the last the largest, and
    // testing the two ends bounds every level. The paths write the index as 3, which must stay the
    // value of Property::BulletCap.
    const auto& cap = c.listProperty[static_cast<size_t>(Property::BulletCap)].valueUpgrade;
    R::Require(cap.front() >= 1, R::At(p, 3) + ".valueUpgrade[0]",
               "must be at least 1, or the player never levels up in Zombie City");
    R::Require(cap.back() <= static_cast<float>(c.gameManager.amountKill_NextAbility.size()),
               R::At(p, 3) + ".valueUpgrade",
               "must not exceed the levels of gameManager.amountKill_NextAbility");
}

}  // namespace

// Temperaments runs before Maps, which subtracts from the length of `listDataAI`, and Settings
// runs before Cities, which divides by `MAX_DAY`. Properties compares with
// `amountKill_NextAbility`, whose length Settings has checked. The weapon and skin validators come
// last, on content that has passed the checks above.
void ContentValidator::Validate(const GameContent& c) {
    Assets(c);
    Temperaments(c);
    Maps(c);
    Settings(c);
    Cities(c);
    Bosses(c);
    Abilities(c);
    Properties(c);
    WeaponValidator::Validate(c);
    CharSkinValidator::Validate(c);
}
