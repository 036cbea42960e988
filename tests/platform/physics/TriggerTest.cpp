/*
 * Checks which trigger callbacks a physics step delivers, by placing simple colliders, stepping
 * the world and reading the logs that Probe components keep. Sphere and Box put a Probe on
 * whatever they make, so both sides of a contact can be compared. Further tests let callbacks
 * change the scene, fly fast projectiles, and add or disable a Rigidbody above existing colliders.
 * The last two cover movement by velocity and an Engine with no physics world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Records every trigger callback as "+other" or "-other".
class Probe : public Component {
  public:
    void OnTriggerEnter(Collider& other) override { log.push_back("+" + other.name()); }
    void OnTriggerExit(Collider& other) override { log.push_back("-" + other.name()); }
    std::vector<std::string> log;
};

GameObject* Sphere(const std::string& name, Vector3 at, float radius, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    go->AddComponent<Probe>();
    return go;
}

GameObject* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    go->AddComponent<Probe>();
    return go;
}

const std::vector<std::string>& Log(GameObject* go) {
    return go->GetComponent<Probe>()->log;
}

using Lines = std::vector<std::string>;

TEST(Triggers, OnePairGivesOneEnterAndOneExitToBothSides) {
    TestWorld world;
    GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Sphere("ball", {-3, 0, 0}, 0.5f, false);
    // The ball touches the zone while x is within 1 + 0.5 = 1.5 of the middle, so the run starts
    // and ends well clear. Steps of 0.25 are exact in binary, and the loop does reach 3.
    for (float x = -3; x <= 3; x += 0.25f) {
        ball->transform()->SetPosition({x, 0, 0});
        world.Step(0.02);
    }
    EXPECT_EQ(Log(zone), (Lines{"+ball", "-ball"}));
    EXPECT_EQ(Log(ball), (Lines{"+zone", "-zone"}));
}

TEST(Triggers, StayingInsideSendsNothingMore) {
    TestWorld world;
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* ball = Sphere("ball", {0, 0, 0}, 0.5f, false);
    for (int i = 0; i < 20; ++i) {
        // x runs through 0, 0.05 and 0.1: the ball keeps moving but stays deep inside the zone,
        // whose faces are at 2.
        ball->transform()->SetPosition({0.05f * float(i % 3), 0, 0});
        world.Step(0.02);
    }
    EXPECT_EQ(Log(zone), Lines{"+ball"});
}

TEST(Triggers, TwoSolidsReportNothing) {
    TestWorld world;
    GameObject* a = Box("a", {0, 0, 0}, {2, 2, 2}, false);
    // The ball lies within the box, which reaches to x = 1, so the silence comes from both being
    // solid and not from distance.
    GameObject* b = Sphere("b", {0.5f, 0, 0}, 0.5f, false);
    world.Step(0.1);
    EXPECT_TRUE(Log(a).empty());
    EXPECT_TRUE(Log(b).empty());
}

enum class Removal { DisableCollider, DeactivateObject };

class TriggerRemoval : public testing::TestWithParam<Removal> {};

// As in the common engines: taking a collider out sends no exit; putting it
// back while it overlaps sends a new enter.
TEST_P(TriggerRemoval, SendsNoExitAndANewEnterWhenBack) {
    TestWorld world;
    GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Sphere("ball", {0, 0, 0}, 0.5f, false);
    world.Step(0.05);
    // One way switches off only the collider, the other the whole object with its Probe. The test
    // therefore reads the log of the zone, which stays active in both.
    auto set = [&](bool on) {
        if (GetParam() == Removal::DisableCollider)
            ball->GetComponent<SphereCollider>()->SetEnabled(on);
        else
            ball->SetActive(on);
    };
    set(false);
    world.Step(0.1);
    EXPECT_EQ(Log(zone), Lines{"+ball"});
    set(true);
    world.Step(0.05);
    EXPECT_EQ(Log(zone), (Lines{"+ball", "+ball"}));
    // A real parting, with the ball's near side at 4.5 and the zone ending at 1, does send an
    // exit: one, although two enters came before it.
    ball->transform()->SetPosition({5, 0, 0});
    world.Step(0.05);
    EXPECT_EQ(Log(zone), (Lines{"+ball", "+ball", "-ball"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerRemoval,
                         testing::Values(Removal::DisableCollider, Removal::DeactivateObject));

// A pickup taken by whoever touches it first: from inside the callback it
// switches its own collider off and hides and destroys the fighter. The
// other contacts found in the same step must then not be delivered.
class Grabber : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        // The count shows how many contacts got through; with four fighters overlapping the
        // pickup, anything above 1 means a contact was delivered after the collider went off.
        ++grabs;
        GetComponent<BoxCollider>()->SetEnabled(false);
        other.gameObject()->SetActive(false);
        Destroy(other.gameObject());
    }
    int grabs = 0;
};

TEST(Triggers, CallbacksMayDisableDeactivateAndDestroyDuringDispatch) {
    TestWorld world;
    GameObject* pickup = Box("pickup", {0, 0, 0}, {2, 2, 2}, true);
    auto* grabber = pickup->AddComponent<Grabber>();
    // A Ref reads as empty once its object is destroyed, which lets the loop below tell the taken
    // fighter from the others; a raw pointer would dangle.
    std::vector<Ref<GameObject>> fighters;
    for (int i = 0; i < 4; ++i)
        fighters.emplace_back(
            Sphere(std::string("f").append(std::to_string(i)), {0, 0, 0}, 0.5f, false));
    world.Step(0.05);
    EXPECT_EQ(grabber->grabs, 1);
    int gone = 0;
    for (auto& f : fighters) {
        if (!f) {
            ++gone;
            continue;
        }
        // The fighters left over must not have heard of the pickup either. They are solid, so they
        // report nothing about each other.
        EXPECT_TRUE(Log(f.get()).empty());
    }
    EXPECT_EQ(gone, 1);
    world.Step(0.1);
    EXPECT_EQ(grabber->grabs, 1);
}

struct FastCase {
    float speed;   // units per second
    float offset;  // sideways miss distance of the flight line
};

class FastProjectile : public testing::TestWithParam<FastCase> {};

// A small projectile crossing a fighter that has only a controller: the
// swept test catches it even when one step jumps past the fighter.
TEST_P(FastProjectile, DoesNotPassThroughAFighterInOneStep) {
    TestWorld world;
    GameObject* fighter = GameObject::Create("fighter");
    fighter->SetTag("Player");
    auto* cc = fighter->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    cc->SetRadius(0.5f);
    fighter->AddComponent<Probe>();

    GameObject* shot = Sphere("shot", {-4, 1, GetParam().offset}, 0.1f, true);
    auto* body = shot->AddComponent<Rigidbody>();
    body->SetVelocity({GetParam().speed, 0, 0});
    // Flying from x = -4 to 4 takes 8 / speed seconds; the extra 0.1 carries the shot beyond 4, so
    // the exit is due as well.
    world.Step(8.0 / GetParam().speed + 0.1);

    EXPECT_GT(shot->transform()->position().x, 4.0f);
    EXPECT_EQ(Log(fighter), (Lines{"+shot", "-shot"}));
    EXPECT_EQ(Log(shot), (Lines{"+fighter", "-fighter"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastProjectile,
                         testing::Values(FastCase{10, 0}, FastCase{40, 0}, FastCase{40, 0.55f},
                                         FastCase{120, 0.3f}));

TEST(Triggers, AMissGivesNoContact) {
    TestWorld world;
    GameObject* fighter = Sphere("fighter", {0, 0, 0}, 0.5f, false);
    GameObject* shot = Sphere("shot", {-4, 0, 0.65f}, 0.1f, true);
    shot->AddComponent<Rigidbody>()->SetVelocity({40, 0, 0});
    // 0.3 seconds at speed 40 is 12 units, from -4 to 8: the shot passes the fighter completely.
    world.Step(0.3);
    EXPECT_TRUE(Log(fighter).empty());
}

// Two triggers under one parent touch until a body on the parent carries
// both, and again once it is gone; a collider elsewhere keeps its contact.
TEST(Rigidbodies, ABodyComingOrGoingAboveCollidersRegroupsThem) {
    TestWorld world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = Sphere("a", {0, 0, 0}, 0.5f, true);
    GameObject* b = Sphere("b", {0.5f, 0, 0}, 0.5f, true);
    a->transform()->SetParent(parent->transform());
    b->transform()->SetParent(parent->transform());
    GameObject* zone = Box("zone", {10, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Sphere("ball", {10, 0, 0}, 0.5f, false);
    // The shift of 0.01 is far too small to part either pair, so a new line in a log must come
    // from the change to the body.
    auto nudge = [&] {
        parent->transform()->SetPosition(parent->transform()->position() + Vector3(0, 0, 0.01f));
        ball->transform()->SetPosition(ball->transform()->position() + Vector3(0, 0, 0.01f));
        world.Step(0.02, 0.02);
    };
    nudge();
    // Under one body a and b count as parts of the same thing, and their contact ends.
    auto* body = parent->AddComponent<Rigidbody>();
    nudge();
    // Disabling is enough to separate them again; the component stays on the parent.
    body->SetEnabled(false);
    nudge();
    EXPECT_EQ(Log(a), (Lines{"+b", "-b", "+b"}));
    // A single enter over all three nudges: regrouping a and b must not restart a contact
    // elsewhere.
    EXPECT_EQ(Log(zone), (Lines{"+ball"}));
}

TEST(Rigidbodies, MoveByVelocityEachFixedStepUnlessKinematic) {
    TestWorld world;
    auto* moving = GameObject::Create("moving")->AddComponent<Rigidbody>();
    auto* kinematic = GameObject::Create("kinematic")->AddComponent<Rigidbody>();
    moving->SetVelocity({2, 0, -1});
    kinematic->SetVelocity({2, 0, 0});
    kinematic->SetIsKinematic(true);
    world.Step(0.5, 0.02);
    Vector3 p = moving->transform()->position();
    // Half a second at velocity 2 and -1 gives 1.0 and -0.5.
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, -0.5f, 1e-3f);
    EXPECT_EQ(kinematic->transform()->position(), Vector3::zero());
}

// An engine without a physics world: colliders and bodies stay inert.
TEST(Physics, WithoutAWorldNothingBreaks) {
    // A plain Engine in place of a TestWorld, so there is no physics world for the components to
    // join.
    Engine engine;
    GameObject* go = GameObject::Create("lonely");
    go->AddComponent<BoxCollider>();
    go->AddComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    go->AddComponent<CharacterController>()->Move({1, 0, 0});
    engine.Frame(0.1);
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}).has_value());
    // The whole distance comes from Move. Had the body moved too, 0.1 seconds at velocity 1 would
    // make it 1.1.
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-5f);
}

}  // namespace
