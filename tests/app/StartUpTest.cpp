#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "arena-start-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ChildProcess::Result Arena(std::vector<std::string> args) {
    args.insert(args.begin(), ARENA_BINARY);
    return ChildProcess::Run(args, {}, 60);
}

TEST(StartUp, ANewDataFolderGetsASaveWithItsFieldsInOrder) {
    TempFolder data;
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Json settings = Json::parse(Read(data.path + "/settings.json"));
    Json save = Json::parse(settings["GameSave"].get<std::string>());
    std::vector<std::string> keys;
    for (auto& [key, value] : save.items()) keys.push_back(key);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "user_id");
    EXPECT_EQ(keys[1], "user_name");
    EXPECT_EQ(save["isNew"], false);
    EXPECT_FALSE(save["timeQuit"].get<std::string>().empty());
    EXPECT_EQ(settings["Vibrate"], 1);
}

TEST(StartUp, ACorruptedSaveIsKeptAndPlayGoesOn) {
    TempFolder data;
    std::ofstream(data.path + "/settings.json") << R"({"GameSave": "{not a record", "Vibrate": 0})";
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Json settings = Json::parse(Read(data.path + "/settings.json"));
    bool kept = false;
    for (auto& [key, value] : settings.items())
        if (key.rfind("GameSave_unreadable_", 0) == 0) kept = value == "{not a record";
    EXPECT_TRUE(kept) << settings.dump();
    EXPECT_TRUE(Json::parse(settings["GameSave"].get<std::string>()).is_object());
}

TEST(StartUp, BrokenContentStopsBeforeTheFirstSceneWithExitCodeThree) {
    TempFolder data, content;
    fs::copy(ARENA_CONTENT_DIR, content.path,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Json game = Json::parse(Read(content.path + "/game.json"));
    game["listMap"] = Json::array();
    std::ofstream(content.path + "/game.json") << game.dump();
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--data-dir", data.path,
                      "--content", content.path});
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("game.json: $.listMap"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(data.path + "/settings.json"));
}

TEST(StartUp, StartsInANamedSceneOrSaysThereIsNone) {
    TempFolder data;
    auto run = Arena({"--headless", "--fast", "--seconds", "1", "--scene", "FormZombieCity",
                      "--data-dir", data.path});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto wrong = Arena(
        {"--headless", "--fast", "--seconds", "1", "--scene", "Nowhere", "--data-dir", data.path});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.output.find("no scene named Nowhere"), std::string::npos) << wrong.output;
}

TEST(StartUp, DumpMatchPrintsTheFightersOfTheMap) {
    TempFolder data;
    auto run = Arena({"--headless", "--dump-match", "0", "--seed", "5", "--data-dir", data.path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("FormGamePlay_0: 7 fighters, 5 waiting"), std::string::npos)
        << run.output;
}

}  // namespace
