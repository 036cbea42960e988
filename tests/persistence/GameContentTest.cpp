/*
 * Loads game.json through GameContent::Load and checks both sides of the contract: the shipped
 * file must give the values the game counts on, and a damaged copy must be refused with a text
 * that names the file, the field and the rule. Load fills one shared GameContent instance, so a
 * test that reads that instance first loads the content it expects. Damaged copies start as a
 * parsed shipped document, are edited in memory, written by ContentFolder and loaded from there.
 * The table at the end holds one edit per case, and a single parameterized test runs them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "persistence/GameContent.h"
#include "platform/json/Json.h"

namespace {

namespace fs = std::filesystem;

// ASSERT_TRUE returns from this helper alone, so after a failed load the calling test still runs
// on, with whatever content the shared instance held before. The macro also needs a void function,
// which is why nothing is returned here.
void LoadShipped() {
    std::string error;
    ASSERT_TRUE(GameContent::Load(ARENA_CONTENT_DIR, error)) << error;
}

// Parses the raw file without going through GameContent, so a test can change the document before
// the loader sees it. The shared instance is left untouched.
Json ShippedDocument() {
    std::ifstream in(std::string(ARENA_CONTENT_DIR) + "/game.json");
    return Json::parse(in);
}

// A content folder in the temp directory holding one game.json.
class ContentFolder {
  public:
    // The process id in the folder name keeps test processes that run side by side apart. Within
    // one process two live objects would share the same folder, and the first to be destroyed
    // would delete it for the other, so keep one per scope.
    ContentFolder()
        : dir_(fs::temp_directory_path() / ("arena-content-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    // Removes the folder with all it holds, which also covers the test that puts a directory where
    // game.json belongs.
    ~ContentFolder() { fs::remove_all(dir_); }
    // Returns the folder and not the file, because Load takes the folder and adds the file name
    // itself. The temporary stream closes at the end of its statement, so the text is on disk
    // before the caller gets the path. A second call replaces the earlier text.
    std::string Write(const std::string& text) const {
        std::ofstream(dir_ / "game.json") << text;
        return dir_.string();
    }
    // The path as it stands at the front of the loader's error texts.
    std::string file() const { return (dir_ / "game.json").string(); }

  private:
    fs::path dir_;
};

TEST(GameContent, ShippedContentLoadsWithTheShapesTheGameReliesOn) {
    LoadShipped();
    const GameContent& c = GameContent::instance();

    // One row per map, in list order: the expected amountAI, then the expected maxAI.
    const int maps[3][2] = {{12, 7}, {30, 10}, {50, 13}};
    // Fatal on purpose: the loop below indexes three entries and must not run on a shorter list.
    ASSERT_EQ(c.listMap.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.listMap[i].amountAI, maps[i][0]);
        EXPECT_EQ(c.listMap[i].maxAI, maps[i][1]);
    }

    // Day Z is the boss day of the last city.
    const Data_Level* dayZ = c.LevelAt(364);
    ASSERT_NE(dayZ, nullptr);
    // With five days to a city, level 364 is city 364 / 5 = 72 and day 364 % 5 = 4, both counted
    // from 0. Level 365 would be day 0 of city 73, and the null expected below marks the end of
    // the list.
    EXPECT_EQ(dayZ, &c.listDataLevel[72].listLevel[4]);
    EXPECT_EQ(c.LevelAt(365), nullptr);

    // At the start size every throw reaches about 7 units; some weapons come
    // back and some fly straight without spinning.
    int returning = 0, straight = 0;
    for (const auto& w : c.listWeapon) {
        // Reach is a tenth of the speed times the lifetime: a speed of 35 with a lifetime of 2
        // would give 35 * 0.1 * 2 = 7. The bounds of 6 and 8.5 leave room for weapons to differ,
        // and keyID in the failure text tells which one fell outside.
        const float reach = w.damageTemplate.speed * 0.1f * w.damageTemplate.lifeTime;
        EXPECT_GE(reach, 6.0f) << w.keyID;
        EXPECT_LE(reach, 8.5f) << w.keyID;
        // A bool adds as 0 or 1, so these two sums count the weapons that come back and those that
        // do not rotate.
        returning += w.damageTemplate.isComeBack;
        straight += !w.damageTemplate.isRotate;
    }
    EXPECT_GE(c.listWeapon.size(), 10u);
    EXPECT_GE(returning, 2);
    EXPECT_GE(straight, 1);
    // A projectile refers to its weapon by number, and that number has to be the weapon's position
    // in the list. Inserting or moving a weapon therefore means renumbering idWeapon in the
    // entries after it.
    for (size_t i = 0; i < c.listWeapon.size(); ++i)
        EXPECT_EQ(c.listWeapon[i].damageTemplate.idWeapon, static_cast<int>(i));

    // Every kind of character skin exists.
    for (auto kind :
         {CharSkin_Type::Hat, CharSkin_Type::Pants, CharSkin_Type::Shield, CharSkin_Type::Set}) {
        // Looks for at least one skin of the kind. None is not in the list above, since it marks
        // no kind of its own here.
        EXPECT_TRUE(std::any_of(c.listCharSkin.begin(), c.listCharSkin.end(),
                                [&](const Data_CharSkin& s) { return s.type == kind; }));
    }
}

// Level 7 with five days per city is city 7 / 5 = 1 and day 7 % 5 = 2, which is the entry expected
// below.
TEST(GameContent, LevelAtSplitsTheLevelIntoCityAndDay) {
    LoadShipped();
    const GameContent& c = GameContent::instance();
    // The expected positions below are worked out for five days per city, so another value stops
    // the test here instead of giving misleading failures.
    ASSERT_EQ(c.gameManager.MAX_DAY, 5);
    EXPECT_EQ(c.LevelAt(7), &c.listDataLevel[1].listLevel[2]);
    EXPECT_EQ(c.LevelAt(0), &c.listDataLevel[0].listLevel[0]);
    // Integer division truncates toward zero, so -1 / 5 is city 0 while -1 % 5 is day -1. The city
    // alone would look valid, which is why a negative level needs a check of its own.
    EXPECT_EQ(c.LevelAt(-1), nullptr);
}

// Removes four fields at different depths: two from gameManager, one nested inside a weapon and
// one from a skin. The load has to succeed, and each field must read as its default.
TEST(GameContent, MissingOptionalFieldsKeepTheirDefaults) {
    Json doc = ShippedDocument();
    doc["gameManager"].erase("MAX_DAY");
    doc["gameManager"].erase("frameRate");
    doc["listWeapon"][0]["damageTemplate"].erase("hitRadius");
    doc["listCharSkin"][1].erase("HideOnIOS");
    ContentFolder folder;
    std::string error;
    ASSERT_TRUE(GameContent::Load(folder.Write(doc.dump()), error)) << error;
    // The shared instance now holds the edited document, and it stays that way after this test.
    // Tests that need the shipped values call LoadShipped first for this reason.
    const GameContent& c = GameContent::instance();
    EXPECT_EQ(c.gameManager.MAX_DAY, 5);
    EXPECT_EQ(c.gameManager.frameRate, 60);
    // Compared with a default-built DamageEntityData and not with a written number, so a changed
    // default does not break the test.
    EXPECT_FLOAT_EQ(c.listWeapon[0].damageTemplate.hitRadius, DamageEntityData{}.hitRadius);
    EXPECT_FALSE(c.listCharSkin[1].HideOnIOS);
}

// A refused load must not leave the shared instance half replaced. The weapon count taken after a
// good load stands for the old content and is compared again after each failure in the loop.
TEST(GameContent, AMissingOrMalformedFileIsAClearErrorAndKeepsTheLoadedContent) {
    LoadShipped();
    const size_t weapons = GameContent::instance().listWeapon.size();
    ContentFolder folder;
    // The first rows fail before a document exists, at opening, parsing or the depth limit; the
    // later ones parse but have the wrong kind of value at the root or in a top-level field. The
    // root is written as $, and an empty file counts as invalid JSON.
    const struct {
        const char* text;  // null: no file at all
        const char* expected;
    } cases[] = {
        {nullptr, ": $: cannot be opened"},
        {"{\"listMap\": [", ": $: is not valid JSON"},
        {"", ": $: is not valid JSON"},
        {"{\"listName\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         ": $: must not nest deeper than 32 levels"},
        {"[1, 2]", ": $: must be an object"},
        {"{\"listMap\": {}}", ": $.listMap: must be an array"},
        {"{\"models\": []}", ": $.models: must be an object of named entries"},
    };
    for (const auto& c : cases) {
        // A row without text uses a folder that does not exist, so the same loop covers the
        // missing file.
        std::string dir = c.text ? folder.Write(c.text) : "/nonexistent/arena-content";
        std::string error;
        EXPECT_FALSE(GameContent::Load(dir, error));
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means the error begins with this text. Whatever detail follows it is left open.
        EXPECT_EQ(error.rfind(dir + "/game.json" + c.expected, 0), 0u) << error;
        EXPECT_EQ(GameContent::instance().listWeapon.size(), weapons);
    }
    // A folder where the file belongs.
    const std::string dir = folder.Write("");
    fs::remove(folder.file());
    fs::create_directories(folder.file());
    std::string error;
    EXPECT_FALSE(GameContent::Load(dir, error));
    // The text in brackets tells this case from a file that is simply missing, while the rest of
    // the message is the same.
    EXPECT_EQ(error.rfind(folder.file() + ": $: cannot be opened (not a regular file)", 0), 0u)
        << error;
}

TEST(GameContent, BracketsInsideTextsAreNotNesting) {
    Json doc = ShippedDocument();
    // Forty opening brackets pass the depth limit of 32 if they are counted as nesting. The quote
    // in the middle is written as an escaped quote by dump, so a counter that took it for the end
    // of the text would go on to count the 41 braces behind it.
    doc["gameManager"]["listName"][0] = std::string(40, '[') + "\"{" + std::string(40, '{');
    ContentFolder folder;
    std::string error;
    EXPECT_TRUE(GameContent::Load(folder.Write(doc.dump()), error)) << error;
}

// Both documents are valid: one turns the skin at position 5 into a Set, the other turns all Set
// skins into hats. The loader may not rely on a fixed position for the first Set, nor on there
// being one.
TEST(GameContent, TheFirstSetSkinMayStandAnywhereOrBeAbsent) {
    const Json shipped = ShippedDocument();
    const struct {
        const char* name;
        std::function<void(Json&)> change;
    } cases[] = {
        {"SetAt5", [](Json& d) { d["listCharSkin"][5]["type"] = "Set"; }},
        {"NoSet",
         [](Json& d) {
             for (auto& skin : d["listCharSkin"])
                 if (skin["type"] == "Set") skin["type"] = "Hat";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so the edit of one does not carry over to the next.
        Json doc = shipped;
        c.change(doc);
        ContentFolder folder;
        std::string error;
        EXPECT_TRUE(GameContent::Load(folder.Write(doc.dump()), error)) << error;
    }
}

// One row of the table below: an edit that turns the shipped document into an invalid one, and the
// place and rule the error must give for it.
struct BrokenCase {
    const char* name;
    // Changes the document in place. It should break the tested rule alone, or at least no rule
    // that gets reported earlier, because the start of the error text is compared.
    std::function<void(Json&)> breakIt;
    // Where the error must point, with $ as the root. That is not always where the edit was made:
    // BulletCapPastTheLevels shortens amountKill_NextAbility but expects the error at the
    // valueUpgrade of property 3.
    const char* path;
    const char* rule;  // the start of the rule text
};

// GoogleTest finds this function through the namespace of its argument, so it must stay next to
// BrokenCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it exists to give TEST_P its parameter type.
class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, NamesTheFileTheFieldAndTheRule) {
    // Parsed once and then copied for each case, which saves reading the file again for the whole
    // table.
    static const Json shipped = ShippedDocument();
    Json doc = shipped;
    GetParam().breakIt(doc);
    ContentFolder folder;
    const std::string dir = folder.Write(doc.dump());
    std::string error;
    ASSERT_FALSE(GameContent::Load(dir, error));
    // For HugeId this gives the file path, then ": $.listMap[1].id: " and the start of the rule. A
    // row may thus stop its rule text early and leave the rest of the message unchecked.
    const std::string prefix = folder.file() + ": " + GetParam().path + ": " + GetParam().rule;
    // Comparing the cut text with the prefix shows both in a failure. An error shorter than the
    // prefix is no problem, since substr stops at the end of the text.
    EXPECT_EQ(error.substr(0, prefix.size()), prefix);
}

// Returns a reference into the document, so an assignment through it changes the document itself.
Json& GM(Json& d) {
    return d["gameManager"];
}
// Drops entries from the end, so the ones that stay keep their positions and contents. A list that
// is already short enough is left as it is, and a case built on it would then fail because the
// load succeeds.
void Shrink(Json& list, size_t size) {
    while (list.size() > size) list.erase(list.size() - 1);
}

// The function after the table turns the case name into the last part of the test name, so names
// must be unique and made of letters, digits and underscores. Positions in the edits refer to the
// shipped lists: reordering weapons, skins or temperaments there can make a case break another
// rule, or none, and the paths here then have to follow.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenContent,
    testing::Values(
        // Reading.
        BrokenCase{"FloatPastItsFloat",
                   [](Json& d) { d["listWeapon"][0]["damageTemplate"]["speed"] = 1e39; },
                   "$.listWeapon[0].damageTemplate.speed",
                   "must be a finite number from -1000000 to 1000000"},
        BrokenCase{"HugeId", [](Json& d) { d["listMap"][1]["id"] = 1e12; }, "$.listMap[1].id",
                   "must be a whole number from -1000000000 to 1000000000"},
        BrokenCase{"FractionalId", [](Json& d) { d["listMap"][1]["id"] = 1.5; }, "$.listMap[1].id",
                   "must be a whole number"},
        BrokenCase{"MostNegative",
                   [](Json& d) {
                       // The lowest 64-bit value has no positive counterpart, so a range check
                       // that first took its absolute value would overflow.
                       GM(d)["maxHP"] = std::numeric_limits<int64_t>::min();
                   },
                   "$.gameManager.maxHP", "must be a whole number"},
        BrokenCase{"HugeUnsigned",
                   [](Json& d) {
                       // This is 2^64 - 1, too large for a signed 64-bit number. Converted without
                       // a check it would become -1, which looks like an ordinary whole number.
                       GM(d)["maxHP"] = 18446744073709551615ull;
                   },
                   "$.gameManager.maxHP", "must be a whole number"},
        BrokenCase{"OverLongList",
                   [](Json& d) {
                       // One entry more than the cap of 10000. The names are not empty, so the
                       // length is the only thing wrong with this list.
                       GM(d)["listName"] = std::vector<std::string>(10001, "A");
                   },
                   "$.gameManager.listName", "must hold at most 10000 entries"},
        BrokenCase{"BusyFrameRate",
                   [](Json& d) {
                       // Well inside the limits for a whole number, so it is the field's own range
                       // that refuses it.
                       GM(d)["frameRate"] = 1000000;
                   },
                   "$.gameManager.frameRate", "must be from 1 to 240"},
        BrokenCase{"CrowdedMap", [](Json& d) { d["listMap"][0]["maxAI"] = 500; },
                   "$.listMap[0].maxAI", "must be from 2 to 100"},
        BrokenCase{"NoSetAndTheRedrawPastTheList",
                   [](Json& d) {
                       // Taking the Set skins away is valid in itself, as the NoSet case further
                       // up shows. It takes the second edit, a limit of 500, to make the document
                       // invalid.
                       for (auto& skin : d["listCharSkin"])
                           if (skin["type"] == "Set") skin["type"] = "Hat";
                       GM(d)["idMaxCharSkin_NoSet"] = 500;
                   },
                   "$.gameManager.idMaxCharSkin_NoSet", "must be from 1 to"},
        BrokenCase{"WrongKind",
                   [](Json& d) {
                       // The third wrong value for maxHP. A number too low, a number too high and
                       // a text all have to end in the same rule text.
                       GM(d)["maxHP"] = "one";
                   },
                   "$.gameManager.maxHP", "must be a whole number"},
        BrokenCase{"UnknownKey", [](Json& d) { d["listMap"][0]["amountAl"] = 3; },
                   "$.listMap[0].amountAl", "is not a known field"},
        BrokenCase{"UnknownEnumName", [](Json& d) { d["listCharSkin"][1]["type"] = "Cap"; },
                   "$.listCharSkin[1].type", "must be one of None, Hat, Pants, Shield, Set"},
        BrokenCase{"BadColour",
                   [](Json& d) {
                       // A colour word is not accepted; the SixSlotWeapon case below writes its
                       // colours in the form "#FFFFFF". The error names the entry and not just the
                       // list.
                       GM(d)["listColors"][0] = "red";
                   },
                   "$.gameManager.listColors[0]", "must be a colour"},
        BrokenCase{"BadVector",
                   [](Json& d) {
                       // An array of two numbers where three are needed. The error points at the
                       // vector as a whole, since no single component is wrong.
                       d["listDataBoss"][0]["pos_Hat"] = {0, 1};
                   },
                   "$.listDataBoss[0].pos_Hat", "must be [x, y, z]"},
        // Procedural assets.
        BrokenCase{"PartSlotOutsideModel",
                   [](Json& d) { d["models"]["Weapon_axe"]["parts"][0]["material"] = 2; },
                   "$.models.Weapon_axe.parts[0].material", "must be from 0 to 1"},
        BrokenCase{"PictureOfUnknownModel",
                   [](Json& d) { d["pictures"]["boss_0"]["model"] = "Nothing"; },
                   "$.pictures.boss_0.model", "must name an entry of $.models"},
        BrokenCase{"NonPositiveTiling",
                   [](Json& d) { d["textures"]["tex_dots_pink"]["tiling"] = 0; },
                   "$.textures.tex_dots_pink.tiling", "must be above 0"},
        // Scene values.
        BrokenCase{"TooFewBodyColours", [](Json& d) { Shrink(GM(d)["listColorsChar"], 12); },
                   "$.gameManager.listColorsChar", "must hold at least 13 entries"},
        BrokenCase{"FewerColoursThanBodyColours", [](Json& d) { Shrink(GM(d)["listColors"], 15); },
                   "$.gameManager.listColors", "must hold at least 16 entries"},
        BrokenCase{"TooFewNames", [](Json& d) { Shrink(GM(d)["listName"], 49); },
                   "$.gameManager.listName", "must hold at least 50 entries"},
        BrokenCase{"EmptyName",
                   [](Json& d) {
                       // The list keeps its length, so the minimum of 50 names still holds and the
                       // empty entry itself is reported.
                       GM(d)["listName"][4] = "";
                   },
                   "$.gameManager.listName[4]", "must not be empty"},
        BrokenCase{"ShortRewardTable", [](Json& d) { Shrink(GM(d)["amountReward_ByTop"], 99); },
                   "$.gameManager.amountReward_ByTop", "must hold at least 100 entries"},
        BrokenCase{
            "RankThresholdsWithoutBadges", [](Json& d) { Shrink(GM(d)["amountExp_NextRank"], 9); },
            "$.gameManager.amountExp_NextRank", "must hold one threshold per rank badge (10)"},
        BrokenCase{"ZeroRankThreshold",
                   [](Json& d) {
                       // Replaces a value without removing one, so there is still one threshold
                       // per badge and the lower limit of 1 is what fails.
                       GM(d)["amountExp_NextRank"][3] = 0;
                   },
                   "$.gameManager.amountExp_NextRank[3]", "must be at least 1"},
        BrokenCase{"UnknownRankBadge",
                   [](Json& d) {
                       // A proper text, yet no picture has this name. References to other parts of
                       // the document are checked along with the kind of value.
                       GM(d)["sprite_Ranks"][2] = "rank_x";
                   },
                   "$.gameManager.sprite_Ranks[2]", "must name an entry of $.pictures"},
        BrokenCase{"KillThresholdsNotAscending",
                   [](Json& d) {
                       // Refused because the entry before it is 8 or more; equal neighbours are
                       // not allowed either. Lowering the shipped thresholds could make this edit
                       // valid and the case fail.
                       GM(d)["amountKill_NextAbility"][2] = 8;
                   },
                   "$.gameManager.amountKill_NextAbility[2]", "must be above the entry before"},
        BrokenCase{"OneKillThreshold", [](Json& d) { Shrink(GM(d)["amountKill_NextAbility"], 1); },
                   "$.gameManager.amountKill_NextAbility", "must hold at least 2 entries"},
        BrokenCase{"NoLoadingTips",
                   [](Json& d) {
                       // An empty list is not the same as a missing field: it is taken as given
                       // and then fails the minimum, with no default put in its place.
                       GM(d)["listContentLoading"] = Json::array();
                   },
                   "$.gameManager.listContentLoading", "must hold at least 1 entries"},
        BrokenCase{"ForcedMapOutsideList",
                   [](Json& d) {
                       // Three maps have the positions 0 to 2, so 3 is the first one past the end.
                       GM(d)["idSurvival_Map"] = 3;
                   },
                   "$.gameManager.idSurvival_Map", "must be from 0 to 2"},
        BrokenCase{"ZeroDaysPerCity",
                   [](Json& d) {
                       // Levels are split into city and day by this number, so a zero would mean
                       // dividing by zero; the loader has to stop it first.
                       GM(d)["MAX_DAY"] = 0;
                   },
                   "$.gameManager.MAX_DAY", "must be from 1 to 365"},
        // Maps.
        BrokenCase{"TwoMaps", [](Json& d) { Shrink(d["listMap"], 2); }, "$.listMap",
                   "must hold three maps"},
        BrokenCase{"MapOfAnotherScene",
                   [](Json& d) { d["listMap"][1]["formUI"] = "FormGamePlay_0"; },
                   "$.listMap[1].formUI", "must be FormGamePlay_1"},
        BrokenCase{"FewerOpponentsThanPlaces", [](Json& d) { d["listMap"][2]["amountAI"] = 12; },
                   "$.listMap[2].amountAI", "must be at least 13"},
        BrokenCase{"TemperamentsPastTheCap", [](Json& d) { d["listMap"][2]["dataAIStart"] = 8; },
                   "$.listMap[2].dataAIStart", "must be from 0 to 7"},
        BrokenCase{"TemperamentsOnTheZombieOne",
                   [](Json& d) { d["listMap"][2]["dataAIStart"] = 7; }, "$.listMap[2].dataAIStart",
                   "must keep its three temperaments off"},
        // Temperaments.
        BrokenCase{"TenTemperaments", [](Json& d) { Shrink(d["listDataAI"], 10); }, "$.listDataAI",
                   "must hold at least 11 entries"},
        BrokenCase{"ZombiesThatThrow", [](Json& d) { d["listDataAI"][9]["isNoAttack"] = false; },
                   "$.listDataAI[9].isNoAttack", "must be true"},
        BrokenCase{"RateAbove100", [](Json& d) { d["listDataAI"][4]["rate_NewNode"] = 101; },
                   "$.listDataAI[4].rate_NewNode", "must be from 0 to 100"},
        BrokenCase{"TimeRangeUpsideDown",
                   [](Json& d) { d["listDataAI"][3]["time_Attack_Max"] = 0.1; },
                   "$.listDataAI[3].time_Attack_Max", "must not be below time_Attack_Min"},
        // Zombie City.
        BrokenCase{"CitiesShortOfDayZ", [](Json& d) { Shrink(d["listDataLevel"], 72); },
                   "$.listDataLevel", "must reach the Day Z level 364"},
        BrokenCase{"CityOfFourDays", [](Json& d) { Shrink(d["listDataLevel"][3]["listLevel"], 4); },
                   "$.listDataLevel[3].listLevel", "must hold MAX_DAY (5) days"},
        BrokenCase{"MoreAliveThanTheDayBrings",
                   [](Json& d) { d["listDataLevel"][0]["listLevel"][1]["maxEnemyExist"] = 40; },
                   "$.listDataLevel[0].listLevel[1].maxEnemyExist", "must not exceed amountEnemy"},
        BrokenCase{"DogsAndHatsOver100",
                   [](Json& d) {
                       // Both rates share one hundred percent. With 60 for dogs, 100 - 60 = 40 is
                       // left for rate_MiniBoss, so 50 is refused and the error gives the range as
                       // 0 to 40. Each rate alone would be within 0 to 100.
                       auto& day = d["listDataLevel"][5]["listLevel"][0];
                       day["rate_Dog"] = 60;
                       day["rate_MiniBoss"] = 50;
                   },
                   "$.listDataLevel[5].listLevel[0].rate_MiniBoss", "must be from 0 to 40"},
        BrokenCase{"OneBoss", [](Json& d) { Shrink(d["listDataBoss"], 1); }, "$.listDataBoss",
                   "must hold at least 2 entries"},
        BrokenCase{"BossHatUnknown", [](Json& d) { d["listDataBoss"][1]["mesh_Hat"] = "Hat"; },
                   "$.listDataBoss[1].mesh_Hat", "must name an entry of $.models"},
        // Abilities.
        BrokenCase{"ElevenAbilities", [](Json& d) { Shrink(d["listAbility"], 11); },
                   "$.listAbility", "must hold at least 12 entries"},
        BrokenCase{"FirstAbilityNotStartBigger",
                   [](Json& d) { std::swap(d["listAbility"][0], d["listAbility"][1]); },
                   "$.listAbility[0].ability_Type", "must be StartBigger"},
        BrokenCase{"AbilityNone", [](Json& d) { d["listAbility"][4]["ability_Type"] = "None"; },
                   "$.listAbility[4].ability_Type", "must not be None"},
        BrokenCase{"AbilityTwice",
                   [](Json& d) { d["listAbility"][5]["ability_Type"] = "Piercing"; },
                   "$.listAbility[5].ability_Type", "must not repeat"},
        BrokenCase{"TwoWeightedAbilities",
                   [](Json& d) {
                       // Starts at 2, so at most the first two abilities keep a weight for the
                       // start of a game, one short of the three that are required. The entries
                       // themselves stay, which keeps the list long enough for the rule on its
                       // length.
                       for (size_t i = 2; i < d["listAbility"].size(); ++i)
                           d["listAbility"][i]["rate_StartGame"] = 0;
                   },
                   "$.listAbility", "must give at least three abilities"},
        // Properties.
        BrokenCase{"ThreeProperties", [](Json& d) { Shrink(d["listProperty"], 3); },
                   "$.listProperty", "must hold exactly four properties"},
        BrokenCase{"PropertyOutOfOrder", [](Json& d) { d["listProperty"][1]["type"] = 2; },
                   "$.listProperty[1].type", "must be its list position (MoveSpeed)"},
        BrokenCase{"LevelTextsShort", [](Json& d) { d["listProperty"][2]["des"].erase(0); },
                   "$.listProperty[2].des", "must hold one entry more than costUpgrade"},
        BrokenCase{"ValuesShort", [](Json& d) { d["listProperty"][0]["valueUpgrade"].erase(0); },
                   "$.listProperty[0].valueUpgrade", "must hold one entry more than costUpgrade"},
        BrokenCase{"UpgradeWeakens", [](Json& d) { d["listProperty"][1]["valueUpgrade"][3] = 0; },
                   "$.listProperty[1].valueUpgrade[3]", "must not be below the level before"},
        BrokenCase{"BulletCapPastTheLevels",
                   [](Json& d) { Shrink(GM(d)["amountKill_NextAbility"], 5); },
                   "$.listProperty[3].valueUpgrade", "must not exceed the levels"},
        // Weapons.
        BrokenCase{"TwoWeaponSkins", [](Json& d) { Shrink(d["listWeapon"][3]["listSkin"], 2); },
                   "$.listWeapon[3].listSkin", "must hold at least 3 entries"},
        BrokenCase{"SkinColoursPerSlot",
                   [](Json& d) { d["listWeapon"][0]["listSkin"][2]["listColor"].erase(0); },
                   "$.listWeapon[0].listSkin[2].listColor",
                   "must hold one colour per material slot of rightHandObject (2)"},
        BrokenCase{"BrightSlotOutsideModel",
                   [](Json& d) { d["listWeapon"][1]["idMat_Bright"] = 2; },
                   "$.listWeapon[1].idMat_Bright", "must be from 0 to 1"},
        BrokenCase{"WeaponKeyTwice", [](Json& d) { d["listWeapon"][4]["keyID"] = "axe"; },
                   "$.listWeapon[4].keyID", "must be unique"},
        BrokenCase{"StandingProjectile",
                   [](Json& d) { d["listWeapon"][2]["damageTemplate"]["speed"] = 0; },
                   "$.listWeapon[2].damageTemplate.speed", "must be above 0"},
        BrokenCase{"ProjectileOfOtherSlots",
                   [](Json& d) { d["listWeapon"][0]["damageTemplate"]["model"] = "Weapon_sword"; },
                   "$.listWeapon[0].damageTemplate.model", "must have the material slots"},
        BrokenCase{"SixSlotWeapon",
                   [](Json& d) {
                       // A model has one material slot per colour in its listColor. The axe has
                       // two, and white is added until there are six, one over the limit. The
                       // error is expected at the weapon that uses the model and not at the model.
                       auto& colors = d["models"]["Weapon_axe"]["listColor"];
                       while (colors.size() < 6) colors.push_back("#FFFFFF");
                   },
                   "$.listWeapon[0].rightHandObject", "must have at most five material slots"},
        // Character skins.
        BrokenCase{"PlainSkinWithParts",
                   [](Json& d) {
                       // Skin 0 has to be the fighter without parts. The parts copied from skin 1
                       // are valid where they come from, so it is their place on skin 0 that
                       // breaks the rule.
                       d["listCharSkin"][0]["listComponent"] =
                           d["listCharSkin"][1]["listComponent"];
                   },
                   "$.listCharSkin[0]", "must be the plain fighter"},
        BrokenCase{"SkinColourOutsidePalette",
                   [](Json& d) { d["listCharSkin"][28]["idMaterial"] = 16; },
                   "$.listCharSkin[28].idMaterial", "must be from -1 to 15"},
        BrokenCase{"RigidPartWithoutModel",
                   [](Json& d) { d["listCharSkin"][1]["listComponent"][0]["obj_3D"] = ""; },
                   "$.listCharSkin[1].listComponent[0].obj_3D", "must name an entry of $.models"},
        BrokenCase{"UnknownAttachmentPoint",
                   [](Json& d) { d["listCharSkin"][12]["listComponent"][0]["skeleton"] = 7; },
                   "$.listCharSkin[12].listComponent[0].skeleton", "must be from 0 to 4"},
        BrokenCase{"SkinKeyTwice", [](Json& d) { d["listCharSkin"][9]["keyID"] = "hat_cap"; },
                   "$.listCharSkin[9].keyID", "must be unique"},
        BrokenCase{"SkinWithoutParts",
                   [](Json& d) { d["listCharSkin"][20]["listComponent"] = Json::array(); },
                   "$.listCharSkin[20].listComponent", "must hold the skin's parts"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
