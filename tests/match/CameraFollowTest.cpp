/*
 * Checks how camFollower frames the player: stretched on tall screens, switched between framings
 * through its state field, and backing off as the player's ring grows. The tests write a state or
 * move the player, step frames, then read the rig's transform or the player's projected position.
 * States 1 and 2 ease in over time, 4 is done in one frame, and 0 means the rig has arrived.
 */
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/SceneLayout.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/TweenScale.h"

namespace {

// The two factors are kept apart because they can differ on one screen: under the arena menu a 540
// by 1170 screen has a rate21_9 of 1.1539 while the camera's local position stays unstretched.
struct ScreenCase {
    const char* what;
    const char* scene;
    int width, height;
    float cameraStretch;  // of the camera's local position
    // Also the expected scale of the rig's height in state 2, so 1.1539 lifts localPosition_2.y by
    // about 15 percent.
    float rate21_9;
};

// gtest finds this by argument-dependent lookup and prints the case's text, not its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.what;
}

class CameraScreens : public testing::TestWithParam<ScreenCase> {};

TEST_P(CameraScreens, TallScreensStretchTheMatchFraming) {
    const ScreenCase& c = GetParam();
    MatchWorld world(c.scene, 1, 7, [&] { Screen::SetSize(c.width, c.height); });
    camFollower& rig = *camFollower::Instance;
    SceneLayout::CameraFraming framing;  // the shipped scenes keep these
    Vector3 camera = rig._camera->transform()->localPosition();
    EXPECT_NEAR(camera.z, framing.cameraLocalPosition.z * c.cameraStretch, 1e-3f);
    EXPECT_NEAR(rig.rate21_9, c.rate21_9, 1e-3f);
    rig.state = 2;
    world.Step(4.0);
    Vector3 local = rig.thisTrans->localPosition();
    EXPECT_NEAR(local.y, rig.localPosition_2.y * c.rate21_9, 0.05f);
    EXPECT_NEAR(rig.thisTrans->localEulerAngles().x, rig.angle_2, 0.05f);
    // Only a stretched framing keeps easing; the plain one arrives and rests.
    EXPECT_EQ(rig.state, c.rate21_9 > 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraScreens,
    testing::Values(ScreenCase{"16:9 unchanged", "FormGamePlay_0", 540, 960, 1.0f, 1.0f},
                    // The arena's main menu keeps the camera's own place.
                    ScreenCase{"19.5:9 under the menu", "FormGamePlay_0", 540, 1170, 1.0f, 1.1539f},
                    ScreenCase{"19.5:9 in Zombie City", "FormZombieCity", 540, 1170, 1.1511f,
                               1.1539f}));

TEST(CameraFollow, StateFourTakesTheMenuFramingInOneFrame) {
    MatchWorld world;
    camFollower& rig = *camFollower::Instance;
    rig.state = 4;
    world.Frame();
    // The offset along z follows from the height: a remapDistance_1.x of 10 and a rateXY_1 of 1.05
    // would put the rig 10 above the player and 10 towards negative z.
    Vector3 expected =
        world.player().transform()->position() +
        Vector3(0, rig.remapDistance_1.x, -rig.remapDistance_1.x * (rig.rateXY_1 - 0.05f));
    EXPECT_LT(Vector3::Distance(rig.thisTrans->position(), expected), 1e-3f);
    EXPECT_NEAR(rig.thisTrans->eulerAngles().x, rig.angle_1, 0.01f);
    EXPECT_EQ(rig.state, 0);
}

TEST(CameraFollow, TheMenuFramingEasesInOverSeveralFrames) {
    MatchWorld world;
    camFollower& rig = *camFollower::Instance;
    // Settling in state 2 first moves the rig away from the menu framing, so that state 1 has a
    // distance to ease over.
    rig.state = 2;
    world.Step(3.0);
    rig.state = 1;
    world.Frame();
    EXPECT_EQ(rig.state, 1);
    world.Step(3.0);
    EXPECT_EQ(rig.state, 0);
}

TEST(CameraFollow, TheViewFollowsThePlayerAndBacksOffWithItsRing) {
    MatchWorld world;
    PlayerController& player = world.player();
    world.gm().PlayGame();  // the ring takes the start reach
    Camera& camera = *camFollower::Instance->_camera;
    auto onScreen = [&] { return camera.WorldToViewportPoint(player.transform()->position()); };
    Vector3 before = onScreen();
    EXPECT_NEAR(before.x, 0.5f, 0.05f);
    EXPECT_NEAR(before.y, 0.5f, 0.05f);
    player.transform()->SetPosition(player.transform()->position() + Vector3(6, 0, 6));
    // After one frame the player must appear off its old spot, since a rig that snapped along
    // would leave the viewport point unchanged.
    world.Frame();
    EXPECT_GT(Vector3::Distance(onScreen(), before), 0.01f);  // trails, no jump
    world.Step(2.0);
    EXPECT_LT(Vector3::Distance(onScreen(), before), 0.01f);
    // The z of a viewport point is the distance along the camera's view, so the ratio of two such
    // depths tells how far the view backed off.
    float depth = onScreen().z;
    player.ScaleChar(10);  // Huge 1
    world.Step(2.0);
    // Backed off as far as the ring outgrew the reach of the framing.
    float ring = player.twn_Scale_RangeAttack->transform()->lossyScale().x;
    // Keeps the next check meaningful: with a ring close to reachFramed the expected ratio would
    // be near 1, and a camera that never moved could pass.
    EXPECT_GT(ring, 1.5f * camFollower::Instance->reachFramed);
    EXPECT_NEAR(onScreen().z / depth, ring / camFollower::Instance->reachFramed, 0.01f);
}

}  // namespace
