/*
 * Tests ray queries against box, sphere and capsule colliders: which one is hit, how far away, and
 * with what normal. Objects are placed along simple axes so that the expected distances follow
 * from positions and sizes. Further tests cover layer masks, range, triggers, colliders changed
 * since the last step, and rays that start inside one.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kBuildingLayer = 13;

GameObject* Place(const std::string& name, Vector3 at, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(layer);
    return go;
}

TEST(Raycast, AnEmptySceneHasNoHit) {
    TestWorld world;
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}).has_value());
    // A direction of zero length is accepted and gives no hit.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}).has_value());
}

// One ray and the hit it should give. The direction need not have unit length; the distance is in
// world units either way.
struct ShapeCase {
    const char* name;
    Vector3 origin, direction;
    float distance;
    Vector3 normal;
};

class RaycastShapes : public testing::TestWithParam<ShapeCase> {};

// One box turned 45 degrees and scaled, one sphere, one capsule, each met
// from a different side.
TEST_P(RaycastShapes, FindsTheEntryPointAndNormal) {
    TestWorld world;
    // All three shapes are present for every case, so a ray must also pick the right one by name.
    GameObject* box = Place("box", {0, 0, 10});
    box->transform()->SetEulerAngles({0, 45, 0});
    box->transform()->SetLocalScale({2, 1, 2});
    box->AddComponent<BoxCollider>();  // 2 x 1 x 2 world units, turned
    Place("sphere", {10, 0, 0})->AddComponent<SphereCollider>()->SetRadius(1);
    auto* capsule = Place("capsule", {-10, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4);

    const ShapeCase& c = GetParam();
    auto hit = Physics::Raycast(c.origin, c.direction);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->name(), c.name);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f);
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-3f);
    Vector3 expected = c.origin + c.direction.normalized() * c.distance;
    EXPECT_NEAR((hit->point - expected).magnitude(), 0, 1e-3f);
}

// Half the diagonal of the 2 x 2 box: turned by 45 degrees, its nearest edge is this far in front
// of its centre.
const float kDiag = 1.41421356f;
// The first ray runs 0.3 beside the box's edge, where the slanted face lies 0.3 further back: 10 -
// 1.414 + 0.3. From above, the box is met at 5 - 0.5. The sphere is met at 5 - 1, although its
// direction has length 2. The capsule reaches 2 up from its centre, so its top is met at 5 - 2 and
// its side at 3 - 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapes,
    testing::Values(
        ShapeCase{"box", {0.3f, 0, 0}, {0, 0, 1}, 10.3f - kDiag, {0.7071f, 0, -0.7071f}},
        ShapeCase{"box", {0, 5, 10}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        ShapeCase{"sphere", {10, 0, -5}, {0, 0, 2}, 4, {0, 0, -1}},
        ShapeCase{"capsule", {-10, 5, 0}, {0, -1, 0}, 3, {0, 1, 0}},
        ShapeCase{"capsule", {-13, 1, 0}, {1, 0, 0}, 2.5f, {-1, 0, 0}}));

TEST(Raycast, ReturnsTheNearestOfSeveralHits) {
    TestWorld world;
    // The nearest sphere is neither the first nor the last one created, so creation order cannot
    // give the right answer by chance.
    for (float z : {9.0f, 3.0f, 6.0f})
        Place("at" + std::to_string(int(z)), {0, 0, z})->AddComponent<SphereCollider>();
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->name(), "at3");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
}

TEST(Raycast, LayerMaskDistanceAndTriggersFilterHits) {
    TestWorld world;
    Place("fighter", {0, 0, 3})->AddComponent<SphereCollider>();
    auto* zone = Place("zone", {0, 0, 6})->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    Place("building", {0, 0, 200}, kBuildingLayer)->AddComponent<BoxCollider>();
    // A mask has one bit for each layer, so the layer number has to be shifted first.
    const int buildings = 1 << kBuildingLayer;

    // Turns a missing hit into a name too, so that each case below is a single comparison.
    auto name = [](const std::optional<RaycastHit>& h) {
        return h ? h->collider->name() : std::string("none");
    };
    EXPECT_EQ(name(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "fighter");
    EXPECT_EQ(name(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, buildings)), "building");
    // The building's near face is at 199.5, beyond the range of 100.
    EXPECT_EQ(name(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, buildings)), "none");
    // Starting at z = 4 leaves the fighter behind. Triggers are hit unless the query asks to
    // ignore them, as the next one does.
    EXPECT_EQ(name(Physics::Raycast({0, 0, 4}, {0, 0, 1})), "zone");
    EXPECT_EQ(name(Physics::Raycast({0, 0, 4}, {0, 0, 1}, Mathf::Infinity, Physics::AllLayers,
                                    QueryTriggerInteraction::Ignore)),
              "building");
}

TEST(Raycast, SeesCollidersMovedOrDisabledSinceTheLastStep) {
    TestWorld world;
    GameObject* target = Place("target", {0, 0, 5});
    auto* c = target->AddComponent<SphereCollider>();
    world.Step(0.02);
    target->transform()->SetPosition({0, 0, 8});
    // No step has run since the move, so the query must take the current position: 8 - 0.5 = 7.5,
    // where the old one would give 4.5.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
    c->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST(Raycast, ARayStartingInsideAColliderDoesNotHitIt) {
    TestWorld world;
    // The box reaches from -2 to 2 around the ray's origin. The ray leaves through its far side,
    // and that does not count as a hit either.
    Place("room", {0, 0, 0})->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    Place("wall", {0, 0, 6})->AddComponent<SphereCollider>();
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->name(), "wall");
}

}  // namespace
