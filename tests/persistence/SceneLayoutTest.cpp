/*
 * Checks the scene files that SceneLayout::Load reads, first the shipped ones and then broken
 * ones. The shipped scenes must load, keep the starting fighters of a group apart and leave open
 * ground around start points, nodes and pickups. For the broken ones, a shipped scene is parsed,
 * spoilt in one place and written to a temporary folder, and the loader's error must begin with
 * the file, the field and the rule.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "persistence/SceneLayout.h"
#include "platform/json/Json.h"

namespace {

// Each name serves both as the file name under scenes/ and as the name stored in the layout.
const char* kScenes[] = {"FormGamePlay_0", "FormGamePlay_1", "FormGamePlay_2", "FormZombieCity",
                         "FormTutorial"};

TEST(SceneLayout, ShippedScenesLoadAndSpreadTheirStartGroups) {
    for (const char* name : kScenes) {
        SceneLayout layout;
        std::string error;
        ASSERT_TRUE(SceneLayout::Load(ARENA_CONTENT_DIR, name, layout, error)) << error;
        EXPECT_EQ(layout.name, name);
        // The tutorial scene is tested for loading and for its name, but not for spacing.
        if (std::string(name) == "FormTutorial") continue;
        // Nobody starts within throwing reach (about 7 units) of another.
        for (const auto& group : layout.startGroups) {
            // Distances are compared within one group only; points of different groups may lie
            // close together.
            std::vector<Vector3> points{group.player.position};
            for (const auto& z : group.zombies) points.push_back(z.position);
            for (size_t i = 0; i < points.size(); ++i)
                for (size_t j = i + 1; j < points.size(); ++j)
                    EXPECT_GE(Vector3::Distance(points[i], points[j]), 7.0f) << name;
        }
    }
}

// How far the ground point `p` lies outside a box standing on `center`,
// `size` wide and deep, turned `yaw` degrees.
float DistanceToBox(Vector3 p, Vector3 center, Vector3 size, float yaw) {
    // Yaw comes in degrees, while sin and cos take radians. Height is ignored throughout.
    const float a = yaw * 3.14159265f / 180, dx = p.x - center.x, dz = p.z - center.z;
    // Turns the offset into the box's own axes, where its sides run along x and z. With yaw 90 and
    // an offset of (3, 0) the result is x = 0 and z = 3, so a box 2 wide and 4 deep is 3 - 2 = 1
    // away.
    const float x = dx * std::cos(a) - dz * std::sin(a), z = dx * std::sin(a) + dz * std::cos(a);
    // A negative overhang counts as 0. A point inside gives 0, one beyond a single side gives the
    // straight distance, and one beyond a corner gives the diagonal.
    return std::hypot(std::max(std::fabs(x) - size.x / 2, 0.0f),
                      std::max(std::fabs(z) - size.z / 2, 0.0f));
}

// A fighter of the start size (radius 0.7) placed on any start point, route
// node or pickup has more than its own width of open ground on every side.
TEST(SceneLayout, StartPointsAndNodesStandClearOfEverySolid) {
    // Measured from the fighter's centre: 2.5 less the radius 0.7 leaves 1.8 of open ground, more
    // than its width of 1.4.
    constexpr float kClear = 2.5f;
    for (const char* name : kScenes) {
        SceneLayout layout;
        std::string error;
        ASSERT_TRUE(SceneLayout::Load(ARENA_CONTENT_DIR, name, layout, error)) << error;
        std::vector<std::pair<std::string, Vector3>> points{{"player", layout.player.position}};
        for (const auto& group : layout.startGroups) {
            points.emplace_back(group.player.name, group.player.position);
            for (const auto& z : group.zombies) points.emplace_back(z.name, z.position);
        }
        for (const auto& n : layout.nodesStartGame) points.emplace_back(n.name, n.position);
        for (const Vector3& n : layout.nodesMoveAI) points.emplace_back("roaming node", n);
        for (const Vector3& e : layout.energy) points.emplace_back("energy pickup", e);
        for (const auto& [what, p] : points) {
            SCOPED_TRACE(std::string(name) + " " + what);
            // The arena is centred on the origin, so half the width less |x| is the distance to
            // the nearer side. With width 40 and x = -18 that is 2, which fails; a point outside
            // gives a negative number.
            EXPECT_GE(
                std::min(layout.width / 2 - std::fabs(p.x), layout.depth / 2 - std::fabs(p.z)),
                kClear)
                << "the arena's edge";
            for (const auto& b : layout.buildings)
                EXPECT_GE(DistanceToBox(p, b.center, b.size, 0), kClear) << b.name;
            for (const auto& prop : layout.props)
                EXPECT_GE(DistanceToBox(p, prop.center, prop.size(), prop.yaw), kClear)
                    << prop.kind << " at " << prop.center.x << ", " << prop.center.z;
        }
    }
}

// A layout spoilt on purpose: `raw` is written in place of the text "@@",
// so that numbers JSON cannot hold as values (1e999) reach the reader.
struct LayoutCase {
    const char* name;
    std::function<void(Json&)> spoil;
    // Left empty by cases that put no "@@" in the document.
    const char* raw;
    const char* expected;  // "<field>: <rule>" after the file name
};

TEST(SceneLayout, ABrokenFileNamesTheFileTheFieldAndTheRule) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("arena-layout-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    std::ifstream in(std::string(ARENA_CONTENT_DIR) + "/scenes/FormGamePlay_0.json");
    const Json shipped = Json::parse(in);
    const LayoutCase cases[] = {
        {"HugeSize", [](Json& d) { d["size"][0] = 1e308; }, "",
         "$.size[0]: must be a finite number from 0.01 to 400"},
        // Past the largest float: infinite once read as one.
        {"InfiniteNode", [](Json& d) { d["nodesMoveAI"][3][1] = 1e39; }, "",
         "$.nodesMoveAI[3][1]: must be a finite number from -400 to 400"},
        {"InfinitePlayer", [](Json& d) { d["player"]["position"][0] = -1e39; }, "",
         "$.player.position[0]: must be a finite number"},
        {"PastTheDouble", [](Json& d) { d["energy"][0][0] = "@@"; }, "1e999",
         "$: is not valid JSON"},
        {"YawPastATurn", [](Json& d) { d["nodesStartGame"][0]["yaw"] = 1e9; }, "",
         "$.nodesStartGame[0].yaw: must be a finite number from -360 to 360"},
        {"ColourPastOne", [](Json& d) { d["buildings"][2]["color"][1] = 3; }, "",
         "$.buildings[2].color[1]: must be a finite number from 0 to 1"},
        {"FlagOfTheWrongKind", [](Json& d) { d["buildings"][1]["seeThrough"] = "no"; }, "",
         "$.buildings[1].seeThrough: must be true or false"},
        {"FractionalZoneId",
         [](Json& d) {
             // Leaves the zone with the fractional id as the only entry in these three lists.
             d["tutorial"]["arrows"] = d["tutorial"]["texts"] = Json::array();
             d["tutorial"]["zones"] = Json::parse(R"([{"id": 1.5, "center": [0, 0],
                                                      "size": [1, 1, 1]}])");
         },
         "", "$.tutorial.zones[0].id: must be a whole number from 0 to 99"},
        {"TooManyStreetLines", [](Json& d) { d["streetLines"] = std::vector<float>(5000, 1.0f); },
         "", "$.streetLines: must hold at most 4096 entries"},
        {"DeepNesting", [](Json& d) { d["extra"] = "@@"; },
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         "$: must not nest deeper than 32 levels"},
        {"NotJson", [](Json& d) { d["name"] = "@@"; }, "{", "$: is not valid JSON"},
        {"NoSize", [](Json& d) { d.erase("size"); }, "", "$.size: missing"},
        {"CameraLookingUp", [](Json& d) { d["camera"]["angle_2"] = -120; }, "",
         "$.camera.angle_2: must be a finite number from -89 to 89"},
        {"CameraPointOfTwo",
         [](Json& d) {
             d["camera"]["localPosition_2"] = {0, 1};
         },
         "", "$.camera.localPosition_2: must be [x, y, z]"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that one case's damage does not reach the next.
        Json doc = shipped;
        c.spoil(doc);
        std::string text = doc.dump();
        // The four characters replaced include the quotes, so `raw` stands bare in the file as a
        // number, brackets or a lone brace.
        if (auto at = text.find("\"@@\""); at != std::string::npos) text.replace(at, 4, c.raw);
        // The temporary stream closes at the end of this statement, so the text is fully written
        // before Load opens the file.
        std::ofstream(dir / "scenes/Broken.json") << text;
        SceneLayout layout;
        std::string error;
        EXPECT_FALSE(SceneLayout::Load(dir.string(), "Broken", layout, error));
        const std::string expected = (dir / "scenes/Broken.json").string() + ": " + c.expected;
        // Compares only the beginning, so a case may leave out the end of the message, as
        // InfinitePlayer does with its range.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    }
    // A folder with a scene's file name: the path exists but cannot be read as a file, and must
    // give the same error as a missing one.
    fs::create_directories(dir / "scenes/Folder.json");
    for (const char* name : {"Missing", "Folder"}) {
        SceneLayout layout;
        std::string error;
        EXPECT_FALSE(SceneLayout::Load(dir.string(), name, layout, error));
        EXPECT_NE(error.find(std::string(name) + ".json: $: cannot be opened"), std::string::npos)
            << error;
    }
    fs::remove_all(dir);
}

}  // namespace
