/*
 * Tests path-following agents on a navigation mesh built from box colliders. A test lays out
 * ground and obstacles, builds the mesh, places an agent and gives it a destination, then lets
 * frames run and looks at where the agent went. Further cases cover targets off the mesh, no mesh
 * at all, disabled agents, warps, moving obstacles' counterparts that stand still, and a mesh made
 * by loading a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshInput.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"

namespace {

constexpr int kBuildingLayer = 13;

// The position is the box's centre and the object's scale is left alone, so the size is in world
// units.
GameObject* Box(const std::string& name, Vector3 center, Vector3 size, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// A 40 x 40 ground, its top at y = 0, and a building of 16 x 2 across the
// middle (x -8..8, z -1..1).
void Yard(bool building = true) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40}, NavMeshInput::groundLayer);
    if (building) Box("building", {0, 3, 0}, {16, 6, 2}, kBuildingLayer);
}

// At an acceleration of 20 the default speed is reached in a quarter of a second, so the start
// hardly affects how far an agent gets.
NavMeshAgent* Walker(Vector3 at, float speed = 5) {
    GameObject* go = GameObject::Create("walker");
    go->transform()->SetPosition(at);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetSpeed(speed);
    agent->SetAcceleration(20);
    return agent;
}

// Distance on the ground plane; height is left out so that small differences between mesh and
// ground do not count.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Each test gets a new world. Build must come after the colliders are placed, because the mesh is
// made from what stands there at that moment. A failed assertion inside Build marks the test as
// failed but returns only from Build, so the test body still goes on.
class Navigation : public testing::Test {
  protected:
    void Build() { ASSERT_TRUE(NavigationWorld::Find()->Rebuild()); }
    TestWorld world;
};

TEST_F(Navigation, AnAgentWalksAroundABuildingToItsDestination) {
    Yard();
    Build();
    NavMeshAgent* agent = Walker({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    bool entered = false;
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        world.Frame();
        Vector3 p = agent->transform()->position();
        // Looked at in every frame, since the final position alone would not show a walk straight
        // through the building. The limits are half its width and half its depth.
        entered |= std::fabs(p.x) < 8 && std::fabs(p.z) < 1;
        widest = std::max(widest, std::fabs(p.x));
    }
    Vector3 p = agent->transform()->position();
    EXPECT_LT(Flat(p, {0, 0, 6}), 0.3f);
    EXPECT_NEAR(p.y, 0.0f, 0.25f);
    EXPECT_FALSE(entered);
    EXPECT_GT(widest, 8.4f);  // went round an end, the agent's radius clear of it
    EXPECT_LT(agent->remainingDistance(), 0.3f);
    // Arriving does not clear the path.
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(Navigation, AnAgentTurnsToWhereItWalksAndReportsItsPath) {
    Yard(false);
    Build();
    NavMeshAgent* agent = Walker({-10, 0, 0}, 3);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    world.Step(1.0);
    // Yaw 0 faces +z, so walking towards +x means a yaw of 90.
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 90.0f, 5.0f);
    EXPECT_NEAR(agent->velocity().x, 3.0f, 0.3f);
    EXPECT_NEAR(agent->remainingDistance(), Flat(agent->transform()->position(), {10, 0, 0}),
                0.05f);
    agent->SetIsStopped(true);
    // Time to brake: from speed 3 at 20 per second squared it takes 0.15 s. Only after that is the
    // position taken that must not change.
    world.Step(0.5);
    Vector3 stopped = agent->transform()->position();
    world.Step(0.5);
    EXPECT_LT(Flat(agent->transform()->position(), stopped), 1e-3f);
    // Being stopped is a pause: the path is kept.
    EXPECT_TRUE(agent->hasPath());
}

// The crowd steers every other fixed step: the object still moves on every
// step, by an even stride, whichever frame length drives the steps, and the
// distance left is counted from where the object stands.
TEST_F(Navigation, AnAgentMovesEvenlyOnEveryFixedStep) {
    Yard(false);
    Build();
    NavMeshAgent* agent = Walker({-15, 0, 0}, 3);
    ASSERT_TRUE(agent->SetDestination({15, 0, 0}));
    world.Step(1.0);  // up to speed
    // With fixed steps of 0.02 s, these frames run one step each, sometimes none, and two each.
    // The agent covers about 6 of its 30 units in all, so it never comes near enough to the end to
    // slow down.
    for (double frame : {0.02, 1.0 / 60.0, 0.04}) {
        SCOPED_TRACE(frame);
        for (int i = 0; i < 12; ++i) {
            float x = agent->transform()->position().x;
            uint64_t steps = Time::fixedStepCount();
            world.Frame(frame);
            // The expected stride follows the steps that really ran: 0.06 for one, 0.12 for two,
            // and 0 for a frame without any.
            float stride = 3 * 0.02f * static_cast<float>(Time::fixedStepCount() - steps);
            EXPECT_NEAR(agent->transform()->position().x - x, stride, 0.01f) << i;
            EXPECT_NEAR(agent->remainingDistance(),
                        Flat(agent->transform()->position(), {15, 0, 0}), 0.01f)
                << i;
        }
    }
}

TEST_F(Navigation, ADisabledAgentStaysPutAndLogsOnce) {
    Yard();
    Build();
    NavMeshAgent* agent = Walker({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    // The agent must be under way first, or standing still afterwards would prove nothing.
    world.Step(0.2);
    agent->SetEnabled(false);
    Vector3 before = agent->transform()->position();
    world.Step(1.0);
    EXPECT_EQ(agent->transform()->position(), before);
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({0, 0, -6}));
    EXPECT_FALSE(agent->SetDestination({0, 0, -6}));
    // Both requests are refused, but only the first is logged, so code that asks in every frame
    // does not flood the log.
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

struct OffMesh {
    const char* name;
    Vector3 target;
    Vector3 expected;  // nearest mesh point, within the agent's radius of the edge
};

// The parameter comes from WithParamInterface and not from TestWithParam, which would bring in
// testing::Test a second time beside the one in Navigation.
class OffMeshDestination : public Navigation, public testing::WithParamInterface<OffMesh> {};

TEST_P(OffMeshDestination, GoesToTheNearestPointOnTheMesh) {
    Yard();
    Build();
    NavMeshAgent* agent = Walker({-12, 0, -6});
    ASSERT_TRUE(agent->SetDestination(GetParam().target));
    EXPECT_LT(Flat(agent->destination(), GetParam().expected), 0.5f);
    // The longest of these walks is about 13.5 units, under three seconds at speed 5, so the agent
    // has long arrived.
    world.Step(8.0);
    EXPECT_LT(Flat(agent->transform()->position(), GetParam().expected), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OffMeshDestination,
    testing::Values(OffMesh{"beyond the edge", {-12, 0, -40}, {-12, 0, -19.5f}},
                    OffMesh{"high above", {-12, 30, 6}, {-12, 0, 6}},
                    OffMesh{"inside the building", {-4, 0, -0.8f}, {-4, 0, -1.5f}}));

TEST_F(Navigation, RequestsWithoutAMeshFailOnceAndLeaveTheAgentAlone) {
    Box("floating", {0, 5, 0}, {4, 1, 4}, kBuildingLayer);  // no ground at all
    EXPECT_FALSE(NavigationWorld::Find()->Rebuild());
    // Capturing starts after the failed build, so the single entry expected below comes from the
    // agent: its creation and both refused requests together log once.
    LogCapture log;
    NavMeshAgent* agent = Walker({1, 0, 1});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    EXPECT_FALSE(agent->Warp({5, 0, 5}));
    world.Step(0.5);
    EXPECT_EQ(agent->transform()->position(), Vector3(1, 0, 1));
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST_F(Navigation, AnAgentIsWarpedAndFollowsMovesMadeByCode) {
    Yard();
    Build();
    NavMeshAgent* agent = Walker({-12, 0, -6});
    // The target lies on the other side of the building; a warp needs no route and leaves no path
    // behind.
    ASSERT_TRUE(agent->Warp({12, 0, 6}));
    EXPECT_LT(Flat(agent->transform()->position(), {12, 0, 6}), 0.1f);
    EXPECT_FALSE(agent->hasPath());
    // The object is moved behind the agent's back. If the agent still counted from the warped
    // spot, it would have some 24 units to go and could cover only 10 in the two seconds.
    agent->transform()->SetPosition({-12, 0, 6});
    ASSERT_TRUE(agent->SetDestination({-12, 0, 10}));
    world.Step(2.0);
    EXPECT_LT(Flat(agent->transform()->position(), {-12, 0, 10}), 0.3f);
}

TEST_F(Navigation, AgentsKeepOutOfAnEnabledObstacle) {
    Yard(false);
    Build();
    GameObject* rock = GameObject::Create("rock");
    auto* obstacle = rock->AddComponent<NavMeshObstacle>();
    obstacle->SetRadius(1.0f);
    // The small offset in z keeps the approach from being exactly head-on.
    NavMeshAgent* agent = Walker({-6, 0, 0.05f}, 3);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    float closest = 100;
    for (int frame = 0; frame < 480; ++frame) {
        world.Frame();
        closest = std::min(closest, Flat(agent->transform()->position(), {0, 0, 0}));
    }
    // Obstacle radius 1.0 plus agent radius 0.5, with a little slack for the steering.
    EXPECT_GE(closest, 1.5f - 0.02f);
    EXPECT_LT(Flat(agent->transform()->position(), {6, 0, 0}), 0.3f);

    obstacle->SetEnabled(false);
    ASSERT_TRUE(agent->SetDestination({-6, 0, 0}));
    closest = 100;
    for (int frame = 0; frame < 480; ++frame) {
        world.Frame();
        closest = std::min(closest, Flat(agent->transform()->position(), {0, 0, 0}));
    }
    EXPECT_LT(closest, 0.5f);  // the way is free again
}

TEST_F(Navigation, TheMeshIsBuiltWhenASceneLoads) {
    // There is no call to Build here: loading the scene must make the mesh itself, and the walker
    // created by the builder must end up standing on it.
    SceneManager::Register("NavYard", [] {
        Yard();
        Walker({0, 0, -6})->gameObject()->SetName("scene walker");
    });
    world.LoadScene("NavYard");
    ASSERT_TRUE(NavigationWorld::Find()->hasMesh());
    auto* agent = GameObject::Find("scene walker")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    world.Step(6.0);
    EXPECT_LT(Flat(agent->transform()->position(), {0, 0, 6}), 0.3f);
}

}  // namespace
