#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/SceneLayout.h"

namespace {

const char* kScenes[] = {"FormGamePlay_0", "FormGamePlay_1", "FormGamePlay_2", "FormZombieCity",
                         "FormTutorial"};

TEST(SceneLayout, ShippedScenesLoadAndSpreadTheirStartGroups) {
    for (const char* name : kScenes) {
        SceneLayout layout;
        std::string error;
        ASSERT_TRUE(SceneLayout::Load(ARENA_CONTENT_DIR, name, layout, error)) << error;
        EXPECT_EQ(layout.name, name);
        if (std::string(name) == "FormTutorial") continue;
        // Nobody starts within throwing reach (about 7 units) of another.
        for (const auto& group : layout.startGroups) {
            std::vector<Vector3> points{group.player.position};
            for (const auto& z : group.zombies) points.push_back(z.position);
            for (size_t i = 0; i < points.size(); ++i)
                for (size_t j = i + 1; j < points.size(); ++j)
                    EXPECT_GE(Vector3::Distance(points[i], points[j]), 7.0f) << name;
        }
    }
}

TEST(SceneLayout, ABrokenFileNamesTheFileAndTheField) {
    std::string dir = (std::filesystem::temp_directory_path() / "arena-layout-test").string();
    std::filesystem::create_directories(dir + "/scenes");
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{", "not valid JSON"},
        {"{\"name\": \"X\"}", "$.size: missing"},
        {"{\"name\": \"X\", \"size\": [1]}", "$.size: must be [x, z]"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir + "/scenes/Broken.json") << c.text;
        SceneLayout layout;
        std::string error;
        EXPECT_FALSE(SceneLayout::Load(dir, "Broken", layout, error));
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    SceneLayout layout;
    std::string error;
    EXPECT_FALSE(SceneLayout::Load(dir, "Missing", layout, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
