/*
 * Runs the arena binary as a child process and judges it from outside, by its exit code, its
 * output and the files it leaves. Tests that need files make temporary folders, fill them with a
 * save, a content copy or a font, start the game and read the results back through Read and Json.
 * Two parameterised suites cover the damaged input: StartUpSave spoils a stored record and checks
 * what survives, with ExpectIndexable holding the bounds every loaded save must meet, and
 * StartUpContent spoils one content file and expects the run to stop before it writes a save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ChildProcess.h"
#include "app/CommandLine.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

// A folder that lives for one scope: the constructor creates it under a unique name and the
// destructor removes it with all it holds. Keep one object to a folder, since a copy would delete
// it as soon as either of the two went out of scope.
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "arena-start-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable buffer; the finished name is
        // then copied into path.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

// A file that cannot be opened reads as an empty string, just like an empty file, so callers that
// must tell the two apart check for the file themselves.
std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game with its default surroundings; the font test calls ChildProcess::Run itself
// because it has to set environment variables.
ChildProcess::Result Arena(std::vector<std::string> args) {
    args.insert(args.begin(), ARENA_BINARY);
    return ChildProcess::Run(args, {}, 60);
}

TEST(StartUp, ANewDataFolderGetsASaveWithItsFieldsInOrder) {
    TempFolder data;
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Json settings = Json::parse(Read(data.path + "/settings.json"));
    // The save is JSON text held as a string inside settings.json, so it takes a second parse.
    Json save = Json::parse(settings["GameSave"].get<std::string>());
    std::vector<std::string> keys;
    for (auto& [key, value] : save.items()) keys.push_back(key);
    // Stops the test here if there are too few keys, as keys[0] and keys[1] below would otherwise
    // read past the end.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "user_id");
    EXPECT_EQ(keys[1], "user_name");
    EXPECT_EQ(save["isNew"], false);
    EXPECT_FALSE(save["timeQuit"].get<std::string>().empty());
    EXPECT_EQ(settings["Vibrate"], 1);
}

TEST(StartUp, ACorruptedSaveIsKeptAndPlayGoesOn) {
    TempFolder data;
    // The outer file is valid JSON and only the text under GameSave is broken, so the fault must
    // be confined to that one record.
    std::ofstream(data.path + "/settings.json") << R"({"GameSave": "{not a record", "Vibrate": 0})";
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Json settings = Json::parse(Read(data.path + "/settings.json"));
    // The end of the key is chosen by the run, so the entry is found by its prefix; its value must
    // be the broken text, character for character.
    bool kept = false;
    for (auto& [key, value] : settings.items())
        if (key.rfind("GameSave_unreadable_", 0) == 0) kept = value == "{not a record";
    EXPECT_TRUE(kept) << settings.dump();
    EXPECT_TRUE(Json::parse(settings["GameSave"].get<std::string>()).is_object());
}

TEST(StartUp, ASaveThatCannotBeOpenedIsLeftAloneAndPlayGoesOnWithoutSaving) {
    TempFolder data;
    // A folder under the file's name cannot be read as a file by any user, while a file with its
    // permissions removed could still be opened by root.
    fs::create_directory(data.path + "/settings.json");
    const std::string record = Json({{"isNew", false}, {"gold", 900}}).dump();
    // The backup is a well-formed save, and its bytes are compared after the run, so even a
    // rewrite with the same meaning but another layout would show.
    const std::string backup = Json({{"GameSave", record}}).dump();
    std::ofstream(data.path + "/settings.json.bak") << backup;
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("settings.json cannot be opened (Is a directory)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("nothing is saved this session"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_directory(data.path + "/settings.json"));
    EXPECT_EQ(Read(data.path + "/settings.json.bak"), backup);
    // Looks for other files whose names begin with settings.json, such as a temporary one left by
    // an attempt to save.
    for (auto& entry : fs::directory_iterator(data.path)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("settings.json", 0) != 0) continue;
        EXPECT_TRUE(name == "settings.json" || name == "settings.json.bak") << name;
    }
}

TEST(StartUp, EachStartRecordsItsServicesUnderANewSession) {
    TempFolder data;
    // Both runs share one data folder, so the second adds its lines to the logs of the first.
    for (int run = 0; run < 2; ++run) {
        auto result = Arena({"--headless", "--fast", "--frames", "5", "--data-dir", data.path});
        ASSERT_EQ(result.exitCode, 0) << result.output;
    }
    // Lists the sessions of a log in order, folding neighbouring lines of the same session into
    // one entry: a, a, b gives a, b, while a, b, a gives three entries. A count of 2 after two
    // runs therefore also shows that the lines of the runs are not mixed.
    auto sessions = [&](const std::string& file) {
        std::vector<std::string> out;
        std::ifstream in(data.path + "/" + file);
        for (std::string line; std::getline(in, line);) {
            std::string session = Json::parse(line)["session"];
            if (out.empty() || out.back() != session) out.push_back(session);
        }
        return out;
    };
    std::vector<std::string> attribution = sessions("attribution.jsonl");
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_NE(attribution[0], attribution[1]);
    // A debug build posts no analytics; a release build posts them under the
    // same session as the attribution.
    if (fs::exists(data.path + "/analytics.jsonl")) {
        EXPECT_EQ(sessions("analytics.jsonl"), attribution);
    }
}

TEST(StartUp, BrokenContentStopsBeforeTheFirstSceneWithExitCodeThree) {
    TempFolder data, content;
    // The target folder already exists, so fs::copy puts the content's files straight into it and
    // not into a subfolder. The shipped content itself is never changed.
    fs::copy(ARENA_CONTENT_DIR, content.path,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Json game = Json::parse(Read(content.path + "/game.json"));
    game["listMap"] = Json::array();
    std::ofstream(content.path + "/game.json") << game.dump();
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path,
                      "--content", content.path});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("game.json: $.listMap"), std::string::npos) << run.output;
    // No settings file means that the content was refused before any save was written.
    EXPECT_FALSE(fs::exists(data.path + "/settings.json"));
}

TEST(StartUp, StartsInANamedSceneOrSaysThereIsNone) {
    TempFolder data;
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--scene", "FormZombieCity",
                      "--data-dir", data.path});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // An unknown scene name ends with 2, the code for a bad option, and not with 3, the code for
    // broken content.
    auto wrong = Arena(
        {"--headless", "--fast", "--seconds", "1", "--scene", "Nowhere", "--data-dir", data.path});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.output.find("no scene named Nowhere"), std::string::npos) << wrong.output;
}

TEST(StartUp, DumpMatchPrintsTheFightersOfTheMap) {
    TempFolder data;
    // The seed is fixed so that the fighters are drawn the same way in each run, and no --seconds
    // is given because the dump ends the run by itself.
    auto run = Arena({"--headless", "--dump-match", "0", "--seed", "5", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("FormGamePlay_0: 7 fighters, 5 waiting"), std::string::npos)
        << run.output;
}

// The shipped design: weapon keys and colour slots, for stored records.
const Json& Shipped() {
    // Parsed on the first call and then shared by all tests in the process, hence the const
    // reference.
    static const Json game = Json::parse(Read(std::string(ARENA_CONTENT_DIR) + "/game.json"));
    return game;
}

// Makes n colours that differ from other lists only in x, which lets a check tell whose colours it
// is looking at.
Json Colours(size_t n, double x) {
    Json list = Json::array();
    for (size_t i = 0; i < n; ++i) list.push_back({{"x", x}, {"y", 0.5}, {"z", 0.25}});
    return list;
}

// The number of colours in the weapon's first skin, which is the length a saved listColor must
// have to match the design.
size_t Slots(size_t weapon) {
    return Shipped()["listWeapon"][weapon]["listSkin"][0]["listColor"].size();
}

// A record an earlier run could have left: three weapons unlocked with their
// own colours, some gold and an upgrade.
Json OldRecord() {
    Json save = {{"isNew", false},    {"isTutCompleted", true},
                 {"gold", 900},       {"updateProperty", {1, 0, 2, 1}},
                 {"zombie_level", 6}, {"zombie_level_old", 6}};
    save["listWeapon"] = Json::array();
    // Weapon i gets colours with x of about 0.1 * (i + 1), so 0.1, 0.2 and 0.3. A list that slips
    // to a neighbouring weapon is recognised by its value.
    for (size_t i = 0; i < 3; ++i)
        save["listWeapon"].push_back({{"keyID", Shipped()["listWeapon"][i]["keyID"]},
                                      {"isUnlock", true},
                                      {"listColor", Colours(Slots(i), 0.1 * double(i + 1))},
                                      {"listUnlock", {0, 1, 2}}});
    return save;
}

// One way to damage a stored record. spoil changes the record before it is stored, check looks at
// the save the run wrote, and a null scene starts the game without --scene.
struct SaveCase {
    const char* name;
    std::function<void(Json&)> spoil;
    std::function<void(const Json& save)> check;
    bool keptAside;  // something stored was changed, so the text is kept
    const char* scene = nullptr;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUpSave : public ::testing::TestWithParam<SaveCase> {};

// Every index and level that a later read takes lies inside the design.
void ExpectIndexable(const Json& save) {
    const Json& game = Shipped();
    // An ASSERT in a helper leaves only the helper, not the calling test; here it guards the four
    // index reads that follow.
    ASSERT_EQ(save["updateProperty"].size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GE(save["updateProperty"][i], 0);
        // The upper bound is inclusive: a property with 10 upgrade costs allows the levels 0 to
        // 10, where 10 means that nothing is left to buy.
        EXPECT_LE(save["updateProperty"][i], game["listProperty"][i]["costUpgrade"].size());
    }
    // Days are numbered through all cities, 5 to a city, so 4 cities would allow the levels 0 to
    // 19.
    const size_t days = 5 * game["listDataLevel"].size();
    for (const char* level : {"zombie_level", "zombie_level_old"}) {
        EXPECT_GE(save[level], 0) << level;
        EXPECT_LT(save[level], days) << level;
    }
    EXPECT_LT(save["rank"], game["gameManager"]["amountExp_NextRank"].size());
    for (const char* id : {"idAbility_Cur", "idAbility_Cur_1", "idAbility_Cur_2"})
        EXPECT_LT(save[id], game["listAbility"].size()) << id;
    for (size_t i = 0; i < save["listWeapon"].size(); ++i) {
        // The length must match exactly, since a longer list is as much out of step with the
        // design as a shorter one.
        EXPECT_EQ(save["listWeapon"][i]["listColor"].size(), Slots(i)) << i;
        for (const Json& skin : save["listWeapon"][i]["listUnlock"])
            EXPECT_LT(skin, game["listWeapon"][i]["listSkin"].size()) << i;
    }
}

// Stores an old record with one fault, runs the game on it and checks three things: whether the
// original text was set aside, what the case expects of the new save, and that all its indexes fit
// the design.
TEST_P(StartUpSave, KeepsWhatItCanAndTheOriginalAside) {
    const SaveCase& c = GetParam();
    TempFolder data;
    Json record = OldRecord();
    c.spoil(record);
    // Taken after spoil, so this is the exact text that the set-aside copy must equal.
    const std::string text = record.dump();
    std::ofstream(data.path + "/settings.json") << Json({{"GameSave", text}}).dump();
    std::vector<std::string> args = {"--headless", "--fast",     "--seconds",
                                     "2",          "--data-dir", data.path};
    if (c.scene) args.insert(args.end(), {"--scene", c.scene});
    auto run = Arena(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // An exception that was caught and merely reported would still allow exit code 0, so the
    // output is searched as well.
    EXPECT_EQ(run.output.find("exception"), std::string::npos) << run.output;

    Json settings = Json::parse(Read(data.path + "/settings.json"));
    std::string aside;
    for (auto& [key, value] : settings.items())
        if (key.rfind("GameSave_unreadable_", 0) == 0) aside = value.get<std::string>();
    // Both directions count: a record that lost or changed something must leave its original
    // behind, and one that was only filled in or taken whole must not add a needless copy.
    if (c.keptAside) {
        EXPECT_EQ(aside, text);
        EXPECT_NE(run.output.find("the text as stored is kept as"), std::string::npos)
            << run.output;
    } else {
        EXPECT_TRUE(aside.empty()) << aside;
    }
    Json save = Json::parse(settings["GameSave"].get<std::string>());
    c.check(save);
    ExpectIndexable(save);
}

// Every case starts from OldRecord, so what its check does not name still has to pass
// ExpectIndexable. The last value before the scene says whether the original must be set aside.
INSTANTIATE_TEST_SUITE_P(
    PartlyBadSaves, StartUpSave,
    ::testing::Values(
        SaveCase{"GoldStoredAsAText", [](Json& s) { s["gold"] = "1500"; },
                 [](const Json& s) { EXPECT_EQ(s["gold"], 1500); }, true},
        SaveCase{"AStrayElementInTheWeaponList",
                 [](Json& s) { s["listWeapon"].insert(s["listWeapon"].begin(), "sword"); },
                 [](const Json& s) {
                     // The stray text was put in front of the weapons. If entries were matched by
                     // position, each weapon would move up by one, so all three must be found
                     // unlocked at 0 to 2.
                     for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(s["listWeapon"][i]["isUnlock"]);
                 },
                 true},
        SaveCase{"AWrongKindInOneWeapon",
                 [](Json& s) { s["listWeapon"][1]["amountVideAds"] = "many"; },
                 [](const Json& s) {
                     // Only the field of the wrong kind falls back to 0; the rest of the same
                     // weapon stays.
                     EXPECT_TRUE(s["listWeapon"][1]["isUnlock"]);
                     EXPECT_EQ(s["listWeapon"][1]["amountVideAds"], 0);
                 },
                 true},
        SaveCase{"AShortColourListInTheMiddle",
                 [](Json& s) { s["listWeapon"][1]["listColor"].erase(0); },
                 [](const Json& s) {
                     // The weapon after it keeps its own colours.
                     EXPECT_EQ(s["listWeapon"][2]["listColor"][0]["x"].get<double>(), 0.3);
                     // The weapon lost its first colour, yet the slots that remain must keep its
                     // own 0.2 and not be reset with the missing one.
                     EXPECT_EQ(s["listWeapon"][1]["listColor"][0]["x"].get<double>(), 0.2);
                 },
                 true},
        SaveCase{"AWeaponEntryWithoutItsLists",
                 [](Json& s) {
                     // Absent lists are a gap and not a fault: they are filled in, no stored value
                     // is changed, and so no copy is set aside.
                     s["listWeapon"][2].erase("listUnlock");
                     s["listWeapon"][2].erase("listColor");
                 },
                 [](const Json& s) {
                     EXPECT_EQ(s["listWeapon"][2]["listUnlock"], Json({0, 1, 2}));
                     EXPECT_EQ(s["listWeapon"][2]["listColor"][0]["x"], 0);
                 },
                 false},
        SaveCase{"UpgradesAndDaysPastTheDesignInZombieCity",
                 [](Json& s) {
                     // The upgrades go wrong in three ways: 99 is past the costs, -1 is below zero
                     // and the fourth level is absent. Starting in FormZombieCity makes the run
                     // enter the mode whose day is far past the last one.
                     s["idMode"] = 2;
                     s["updateProperty"] = {99, -1, 99};
                     s["zombie_level"] = s["zombie_level_old"] = 100000;
                 },
                 [](const Json& s) { EXPECT_EQ(s["updateProperty"][1], 0); }, true,
                 "FormZombieCity"},
        SaveCase{"IndexesPastTheirLists",
                 [](Json& s) {
                     s["rank"] = 1000;
                     s["idAbility_Cur"] = -3;
                     s["idMode"] = 9;
                     s["listWeapon"][0]["listUnlock"] = {0, 2, 400};
                 },
                 [](const Json& s) {
                     // Only 400, which names no skin, is dropped; the valid entries around it stay
                     // in order.
                     EXPECT_EQ(s["listWeapon"][0]["listUnlock"], Json({0, 2}));
                     // The bad -3 is replaced by 6 and not pulled to the nearest valid index,
                     // which would be 0.
                     EXPECT_EQ(s["idAbility_Cur"], 6);
                 },
                 true},
        SaveCase{"CountersAtTheLimit",
                 [](Json& s) {
                     // One more count would overflow these integers, so the run must leave them at
                     // INT_MAX. Since they are valid values, nothing is set aside.
                     s["sessionCount"] = s["daysPlayed"] = s["secondsPlayed"] = s["timeOffer"] =
                         INT_MAX;
                     s["time"] = "01/01/2020 10:00:00";
                 },
                 [](const Json& s) {
                     for (const char* counter :
                          {"sessionCount", "daysPlayed", "secondsPlayed", "timeOffer"})
                         EXPECT_EQ(s[counter], INT_MAX) << counter;
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Here GameSave is not text at all. The copy must keep its kind too, so the value is compared with
// the number 12 and not with a string.
TEST(StartUp, ASaveStoredAsANumberIsKeptAsItIs) {
    TempFolder data;
    std::ofstream(data.path + "/settings.json") << R"({"GameSave": 12})";
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Json settings = Json::parse(Read(data.path + "/settings.json"));
    bool kept = false;
    for (auto& [key, value] : settings.items())
        if (key.rfind("GameSave_unreadable_", 0) == 0) kept = value == 12;
    EXPECT_TRUE(kept) << settings.dump();
}

// One way to break the content. spoil receives the folder of a private copy and may do anything
// there; Edit builds the usual kind, which changes a single JSON file.
struct ContentCase {
    const char* name;
    std::function<void(const std::string& folder)> spoil;
    const char* file;      // relative to the content folder
    const char* expected;  // "<field>: <rule>" after the file's path
};

void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUpContent : public ::testing::TestWithParam<ContentCase> {};

// Rewrites one content file through `change`, or writes `raw` in place of "@@".
std::function<void(const std::string&)> Edit(const char* file, std::function<void(Json&)> change,
                                             std::string raw = "") {
    // The lambda captures by value because it runs long after Edit has returned; file stays a
    // plain pointer, so pass a string literal.
    return [=](const std::string& folder) {
        const std::string path = folder + "/" + file;
        Json doc = Json::parse(Read(path));
        change(doc);
        std::string text = doc.dump();
        // The marker is four characters with its quotes, so the quotes go as well and raw lands as
        // bare JSON. This lets a case write text without first building it as a Json value. Only
        // the first marker is replaced.
        if (auto at = text.find("\"@@\""); at != std::string::npos) text.replace(at, 4, raw);
        std::ofstream(path) << text;
    };
}

TEST_P(StartUpContent, StopsWithExitCodeThreeNamingFileFieldAndRule) {
    const ContentCase& c = GetParam();
    TempFolder data, content;
    fs::copy(ARENA_CONTENT_DIR, content.path,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.spoil(content.path);
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path,
                      "--content", content.path});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    // The line must open the output and name the file by its full path, then the field and the
    // rule. Text after the expected part is allowed.
    const std::string line = "arena: " + content.path + "/" + c.file + ": " + c.expected;
    EXPECT_EQ(run.output.rfind(line, 0), 0u) << run.output;
    EXPECT_FALSE(fs::exists(data.path + "/settings.json"));
}

// Each case breaks one rule and leaves the rest of the file valid, so the first error can only be
// the expected one. For moveSpeed, 1e39 is a finite double but lies past the largest float, about
// 3.4e38, so it would turn infinite once stored in a float. The yaw of -1e39 does the same on the
// negative side.
INSTANTIATE_TEST_SUITE_P(
    BrokenContent, StartUpContent,
    ::testing::Values(
        ContentCase{"AFloatPastItsRange",
                    Edit("game.json", [](Json& g) { g["gameManager"]["moveSpeed"] = 1e39; }),
                    "game.json", "$.gameManager.moveSpeed: must be a finite number"},
        ContentCase{"ABusyFrameRate",
                    Edit("game.json", [](Json& g) { g["gameManager"]["frameRate"] = 1000000; }),
                    "game.json", "$.gameManager.frameRate: must be from 1 to 240"},
        ContentCase{"AnOverLongList",
                    Edit("game.json",
                         [](Json& g) {
                             // 20000 entries are twice the limit of 10000, and each name is valid
                             // in itself, so only the length can be refused.
                             g["gameManager"]["listName"] = std::vector<std::string>(20000, "A");
                         }),
                    "game.json", "$.gameManager.listName: must hold at most 10000 entries"},
        ContentCase{"DeepNesting",
                    Edit(
                        "game.json", [](Json& g) { g["gameManager"]["listName"] = "@@"; },
                        std::string(100000, '[') + std::string(100000, ']')),
                    "game.json", "$: must not nest deeper than 32 levels"},
        ContentCase{"AFolderForTheFile",
                    [](const std::string& folder) {
                        // The file has to go first, as a folder cannot be created under a name
                        // that is taken.
                        fs::remove(folder + "/game.json");
                        fs::create_directory(folder + "/game.json");
                    },
                    "game.json", "$: cannot be opened (not a regular file)"},
        ContentCase{"AnEnormousScene",
                    Edit("scenes/FormGamePlay_1.json",
                         [](Json& s) {
                             // Only the first number is out of range; 72 lies within 0.01 to 400,
                             // so the message must point at size[0].
                             s["size"] = {1e308, 72};
                         }),
                    "scenes/FormGamePlay_1.json",
                    "$.size[0]: must be a finite number from 0.01 to 400"},
        ContentCase{"AnInfiniteYaw",
                    Edit("scenes/FormZombieCity.json",
                         [](Json& s) { s["nodesStartGame"][2]["yaw"] = -1e39; }),
                    "scenes/FormZombieCity.json",
                    "$.nodesStartGame[2].yaw: must be a finite number from -360 to 360"},
        ContentCase{"TooManyBuildings",
                    Edit("scenes/FormGamePlay_0.json",
                         [](Json& s) {
                             // The building is copied before the next line empties the list it
                             // comes from. Repeating a valid one 5000 times breaks the limit of
                             // 4096 and no other rule.
                             Json b = s["buildings"][0];
                             s["buildings"] = Json::array();
                             for (int i = 0; i < 5000; ++i) s["buildings"].push_back(b);
                         }),
                    "scenes/FormGamePlay_0.json", "$.buildings: must hold at most 4096 entries"}),
    [](const auto& info) { return std::string(info.param.name); });

// A font the baker cannot read safely stops the game before the window, as
// a bad option does; the shipped font gets past the check to the display.
TEST(StartUp, AFontThatIsNoUsableTrueTypeFileStopsWithExitCodeTwo) {
    const std::string shipped = CommandLine().font;
    const std::string font = Read(shipped);
    // Ensures that the header bytes read below and the 1000 bytes of the truncated case exist.
    ASSERT_GT(font.size(), 4096u) << "the shipped font is missing: " << shipped;
    std::string corruptDirectory = font;
    // The first face's table count, so that its directory runs past the file.
    size_t face = size_t(uint8_t(font[12])) << 24 | size_t(uint8_t(font[13])) << 16 |
                  size_t(uint8_t(font[14])) << 8 | uint8_t(font[15]);
    // The two bytes at face + 4 and face + 5 are overwritten next, so both must lie inside the
    // file.
    ASSERT_LT(face + 6, font.size());
    corruptDirectory[face + 4] = corruptDirectory[face + 5] = char(0xFF);
    std::string random(4096, '\0');
    uint32_t x = 12345;
    // A fixed start value gives the same bytes in every run, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition, and the shift skips the low bits, which vary least
    // in such a generator.
    for (char& c : random) c = char((x = x * 1103515245 + 12345) >> 16);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", font.substr(0, 1000)},
        {"random bytes", random},
        {"a corrupt table directory", corruptDirectory},
    };
    TempFolder folder;
    // These variables steer which display SDL opens. The run with the good font depends on finding
    // none, so that it ends at once and opens no window on a developer's desktop.
    const std::map<std::string, std::string> noDisplay = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder.path + "/font.ttc";
        // All cases reuse one path; opening the stream empties the file, so nothing of the longer
        // case before it remains.
        std::ofstream(path, std::ios::binary) << c.bytes;
        // --headless is left out on purpose here: the run has to be on its way to a window for the
        // font to matter.
        auto run = ChildProcess::Run({ARENA_BINARY, "--font", path, "--data-dir", folder.path},
                                     noDisplay, 60);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(
            run.output.rfind(
                "arena: the font " + path + " is not a usable TrueType font or collection: ", 0),
            0u)
            << run.output;
        // Exactly one line break means that the message is a single line and that no later stage
        // added output of its own.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    auto good = ChildProcess::Run({ARENA_BINARY, "--font", shipped, "--data-dir", folder.path},
                                  noDisplay, 60);
    // Exit code 1 with this message shows that the font passed its check, which would have ended
    // with 2, and that the run got as far as the display.
    EXPECT_EQ(good.exitCode, 1) << good.output;
    EXPECT_NE(good.output.find("no display"), std::string::npos) << good.output;
}

TEST(StartUp, ABadOptionIsOneLineAndAHint) {
    for (const char* bad : {"inf", "1e999", "0x10", " 5"}) {
        auto run = Arena({"--headless", "--seconds", bad});
        EXPECT_EQ(run.exitCode, 2) << bad;
        // The whole output is compared, not just its start, so the value must be quoted exactly as
        // typed, with the leading space of " 5", and only the hint may follow.
        EXPECT_EQ(run.output, "arena: --seconds takes a finite decimal number of seconds, not '" +
                                  std::string(bad) + "'\nrun 'arena --help' for the options\n");
    }
    auto run = Arena({"--headless", "--scene", ""});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output.rfind("arena: --scene takes a non-empty value\n", 0), 0u) << run.output;
}

}  // namespace
