#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

namespace {

GameObject* Solid(const std::string& name, Vector3 at, Vector3 size, float yaw = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// With the centre raised by 1, the controller's foot is at the object's position, so its y can be
// compared directly with the height of the ground.
CharacterController* Fighter(Vector3 at) {
    GameObject* go = GameObject::Create("fighter");
    go->transform()->SetPosition(at);
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    return cc;
}

// A ground plate under everything, its top at y = 0.
void Ground() {
    Solid("ground", {0, -0.5f, 0}, {100, 1, 100});
}

TEST(CharacterController, SlidesAlongAWallAndCannotPassIt) {
    TestWorld world;
    Ground();
    Solid("wall", {0, 2, 3}, {20, 4, 1});  // its near face at z = 2.5
    CharacterController* cc = Fighter({0, 0, 0});
    // Without the wall this would go 10 units along both axes. In z it stops one radius before the
    // face, at 2.5 - 0.5 = 2.0, while x goes on.
    for (int i = 0; i < 100; ++i) cc->Move(Vector3(1, 0, 1) * 0.1f);
    Vector3 p = cc->transform()->position();
    EXPECT_LE(p.z, 2.0f + 1e-3f);
    EXPECT_GT(p.z, 1.9f);
    EXPECT_GT(p.x, 9.0f);  // kept the motion along the wall
    EXPECT_TRUE(cc->collisionFlags() & CharacterController::Sides);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
}

class RowOfBlocks : public testing::TestWithParam<float> {};

// A row of blocks with yards narrower than the fighter (diameter 1) between
// them: a slanted drag slides along the whole row as along one wall.
TEST_P(RowOfBlocks, ASlantedMoveSlidesPastYardsTooNarrowToEnter) {
    TestWorld world;
    Ground();
    for (int i = 0; i < 6; ++i)  // near faces at z = 2.5, yards 0.8 wide
        Solid("block", {-6 + 3.8f * static_cast<float>(i), 2, 3}, {3, 4, 1});
    CharacterController* cc = Fighter({-6, 0, 0});
    const float angle = GetParam() * Mathf::Deg2Rad;  // from the wall's normal
    const Vector3 step = Vector3(std::sin(angle), 0, std::cos(angle)) * 0.1f;
    for (int i = 0; i < 200; ++i) cc->Move(step);
    Vector3 p = cc->transform()->position();
    EXPECT_LE(p.z, 2.0f + 1e-3f);
    EXPECT_GT(p.x, -6 + 20 * std::sin(angle) * 0.98f) << "held at a yard";
}

INSTANTIATE_TEST_SUITE_P(DegreesFromHeadOn, RowOfBlocks, testing::Values(20.0f, 45.0f, 70.0f));

struct PushCase {
    const char* name;
    Vector3 delta;  // one call
    float yaw;      // of the wall
};

class Blocking : public testing::TestWithParam<PushCase> {};

// Long single moves into a thin or a turned wall never end inside or beyond it.
TEST_P(Blocking, NeverEndsInsideOrBeyond) {
    TestWorld world;
    Ground();
    Solid("wall", {0, 1, 3}, {40, 2, 0.2f}, GetParam().yaw);
    CharacterController* cc = Fighter({0, 0, 0});
    // A single call of 10 units against a wall 0.2 thick: testing only the end point for overlap
    // would let the fighter through.
    cc->Move(GetParam().delta);
    Vector3 p = cc->transform()->position();
    // Signed distance from the wall's middle plane, along its normal.
    float yaw = GetParam().yaw * Mathf::Deg2Rad;
    // The wall's local z axis after the yaw; for 30 degrees it is (0.5, 0, 0.87).
    Vector3 normal{std::sin(yaw), 0, std::cos(yaw)};
    float along = Vector3::Dot(p - Vector3(0, 0, 3), normal);
    // The starting side counts as negative. The centre must stay half the thickness plus the
    // radius away from the middle plane, so at -0.6 or less.
    EXPECT_LE(along, -(0.1f + 0.5f) + 1e-3f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Walls, Blocking,
                         testing::Values(PushCase{"straight", {0, 0, 10}, 0},
                                         PushCase{"diagonal", {3, 0, 10}, 0},
                                         PushCase{"turned", {0, 0, 10}, 30}));

TEST(CharacterController, StandsOnTheGroundAndStepsOntoLowSolids) {
    TestWorld world;
    Ground();
    Solid("curb", {0, 0.1f, 3}, {6, 0.2f, 2});
    CharacterController* cc = Fighter({0, 0, 0});
    // The ground takes up the whole downward move, and that contact is what makes the controller
    // grounded.
    cc->Move({0, -0.5f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 1e-4f);
    // Three units forward in all, onto a curb that begins at z = 2 and is 0.2 high. The downward
    // part of each move keeps the fighter pressed to whatever is below it.
    for (int i = 0; i < 30; ++i) cc->Move({0, -0.1f, 0.1f});
    Vector3 p = cc->transform()->position();
    EXPECT_GT(p.z, 2.5f);
    EXPECT_NEAR(p.y, 0.2f, 1e-3f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST(CharacterController, IsBlockedByAnotherControllerButNotByTriggers) {
    TestWorld world;
    Ground();
    Fighter({0, 0, 3});
    auto* zone = Solid("zone", {-3, 1, 0}, {1, 2, 1})->GetComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    CharacterController* cc = Fighter({0, 0, 0});
    cc->Move({0, 0, 5});
    // The two radii add up to 1, so the fighter stops at z = 2 before the one at z = 3.
    EXPECT_LE(cc->transform()->position().z, 2.0f + 1e-3f);
    cc->Move({-6, 0, 0});
    EXPECT_NEAR(cc->transform()->position().x, -6.0f, 1e-4f);
}

}  // namespace
