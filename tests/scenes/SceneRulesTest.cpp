/*
 * Runs MatchScene::CheckLayouts over the shipped scene layouts, and over a scratch copy of them
 * with one rule broken at a time. The fixture copies the scenes folder into a temporary directory,
 * Edit rewrites one scene there, and the check is then pointed at that directory. The shipped
 * files are only read.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "persistence/GameContent.h"
#include "platform/json/Json.h"
#include "scenes/MatchScene.h"

namespace fs = std::filesystem;

namespace {

class SceneRules : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameContent::Load(ARENA_CONTENT_DIR, error)) << error;
        if (dir_.empty()) {
            std::string pattern = (fs::temp_directory_path() / "arena-scene-rules-XXXXXX").string();
            // mkdtemp replaces the six X in place, so the pattern has to be a string that can be
            // written to.
            dir_ = mkdtemp(pattern.data());
        }
        fs::remove_all(dir_ + "/scenes");
        fs::copy(std::string(ARENA_CONTENT_DIR) + "/scenes", dir_ + "/scenes",
                 fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Applies `edit` to one scene's layout in the copy.
    void Edit(const std::string& scene, const std::function<void(Json&)>& edit) {
        std::string file = dir_ + "/scenes/" + scene + ".json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        Json doc = Json::parse(text.str());
        edit(doc);
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before CheckLayouts reads it.
        std::ofstream(file) << doc.dump();
    }

    std::string dir_;
};

TEST_F(SceneRules, TheShippedLayoutsSeatEveryMatch) {
    std::string error;
    EXPECT_TRUE(MatchScene::CheckLayouts(ARENA_CONTENT_DIR, error)) << error;
}

TEST_F(SceneRules, ABrokenLayoutNamesTheSceneTheFieldAndTheRule) {
    struct Case {
        const char* scene;
        std::function<void(Json&)> edit;
        const char* expected;
    } cases[] = {
        {"FormGamePlay_2", [](Json& d) { d["startGroups"][1]["zombies"].erase(0); },
         "scenes/FormGamePlay_2.json: $.startGroups[1].zombies: needs at least 12 points"},
        {"FormZombieCity", [](Json& d) { d["startGroups"] = Json::array({d["startGroups"][0]}); },
         "scenes/FormZombieCity.json: $.startGroups: needs at least 4 groups"},
        {"FormZombieCity", [](Json& d) { d["startGroups"][2]["zombies"].erase(1); },
         "$.startGroups[2].zombies: needs at least 2 points"},
        {"FormZombieCity",
         [](Json& d) {
             // Only the first five points stay, and the check must still refuse them, as its
             // message asks for five besides a group.
             Json& points = d["nodesStartGame"];
             points.erase(points.begin() + 5, points.end());
         },
         "scenes/FormZombieCity.json: $.nodesStartGame: needs 5 points besides group"},
    };
    for (const Case& c : cases) {
        // Called again for each case: dir_ is kept and its scenes are copied afresh, so an earlier
        // edit cannot cause the next case's error.
        SetUp();
        Edit(c.scene, c.edit);
        std::string error;
        EXPECT_FALSE(MatchScene::CheckLayouts(dir_, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
