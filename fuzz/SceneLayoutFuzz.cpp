// A scene layout of content/scenes/: read as a scene's builder reads it. A
// layout that loads keeps the limits its reader promises.
#include <cmath>

#include "FuzzRequire.h"
#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "persistence/SceneLayout.h"
#include "platform/engine/Debug.h"

namespace {

// Only x and z are held to the extent, on both sides of zero; the height p.y is not looked at.
bool OnGround(const Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.z) && std::fabs(p.x) <= SceneLayout::MaxExtent &&
           std::fabs(p.z) <= SceneLayout::MaxExtent;
}

bool Sized(const Vector3& size) {
    // The range test is negated as a whole so that NaN is refused: it fails both comparisons.
    // Written as "below the minimum or above the maximum", the test would let NaN through.
    for (float side : {size.x, size.y, size.z})
        if (!(side >= SceneLayout::MinExtent && side <= SceneLayout::MaxExtent)) return false;
    return true;
}

// A yaw may run from -360 to 360, both ends included; NaN fails the comparison and is refused.
void CheckPoints(const std::vector<SceneLayout::Point>& points) {
    for (const SceneLayout::Point& point : points)
        FuzzRequire(OnGround(point.position) && std::fabs(point.yaw) <= 360,
                    "points lie within the extent and turn at most a full turn");
}

void CheckLayout(const SceneLayout& s) {
    // The ground has no height of its own, so 1 fills that place; it has to lie between MinExtent
    // and MaxExtent itself or every layout would fail.
    FuzzRequire(Sized({s.width, 1, s.depth}), "the ground has a size within the extent");
    // These three lists must have entries, while a layout without buildings or tutorial zones
    // passes.
    FuzzRequire(!s.nodesMoveAI.empty() && !s.nodesStartGame.empty() && !s.startGroups.empty(),
                "a scene has nodes and start groups");
    for (const SceneLayout::Building& b : s.buildings)
        FuzzRequire(OnGround(b.center) && Sized(b.size), "buildings stand within the extent");
    for (const SceneLayout::Zone& z : s.tutorial.zones)
        FuzzRequire(
            OnGround(z.center) && Sized(z.size) && z.id >= 0 && z.id <= SceneLayout::MaxZoneId,
            "tutorial zones lie within the extent");
    for (const Vector3& node : s.nodesMoveAI)
        FuzzRequire(OnGround(node), "nodes lie within the extent");
    CheckPoints(s.nodesStartGame);
    // A single point is wrapped in a list so that it meets the same limits as the others.
    CheckPoints({s.player});
    for (const SceneLayout::StartGroup& g : s.startGroups) {
        CheckPoints({g.player});
        // A start group without zombies passes, as there is no point to check.
        CheckPoints(g.zombies);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One folder serves the whole process, and each input overwrites the same layout file in it.
    static ScratchFolder folder;
    Debug::SetEchoToStderr(false);
    folder.Write("scenes/FuzzScene.json", InputText(data, size));
    SceneLayout layout;
    std::string error;
    // In the failing branch, rfind from position 0 can match only at the very start, so it tests
    // for a prefix.
    if (SceneLayout::Load(folder.path(), "FuzzScene", layout, error))
        CheckLayout(layout);
    else
        FuzzRequire(error.rfind(folder.path() + "/scenes/FuzzScene.json: $", 0) == 0,
                    "a failed load names the file and a JSON path");
    return 0;
}
