/*
 * Pins down when the engine calls component callbacks, by letting components write each call into
 * a journal and comparing it with the expected order. Each test builds a TestWorld, creates
 * objects, drives frames by hand and reads the journal, often clearing it first to leave only the
 * calls of interest. The cases cover activation, parenting, templates, destruction, exceptions,
 * time scale and the calling order after switching components off and on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace {

// Records every callback it receives into a shared journal.
class Probe : public Component {
  public:
    // The journal is borrowed, not owned, and is written to until OnDestroy, so it must outlive
    // the component. The label tells several probes in one journal apart.
    explicit Probe(std::vector<std::string>* journal, std::string label = "")
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int value = 0;
    // Copy of value taken when Awake runs; -1 means that Awake has not run yet.
    int valueAtAwake = -1;

  private:
    void Note(const char* what) {
        if (std::string(what) == "Awake") valueAtAwake = value;
        journal_->push_back(label_ + what);
    }
    std::vector<std::string>* journal_;
    std::string label_;
};

using Journal = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent when the object is active, while Start waits for the
// next frame and comes before its first fixed step.
TEST(Lifecycle, FirstFrameRunsStartThenTheFrameOrder) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject::Create("a")->AddComponent<Probe>(&j);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
    j.clear();
    world.Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(j, (Journal{"Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding to an inactive object calls nothing, and the frame below does not change that. Awake
    // comes with the first activation and is not repeated by later ones.
    auto* p = go->AddComponent<Probe>(&j);
    world.Frame(0.02);
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
    // A frame of zero length has no fixed step but still runs Start, Update and LateUpdate.
    world.Frame(0.0);
    EXPECT_EQ(j.back(), "LateUpdate");
    // The object was switched on twice, yet Start must have run just once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Start"), 1);
    EXPECT_TRUE(p->isActiveAndEnabled());
}

// Awake depends only on the object being active, whereas OnEnable and Start also need the
// component to be enabled.
TEST(Lifecycle, DisabledComponentAwakesButStartsWhenEnabled) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>(&j);
    // Switched off while the object is still inactive, so activation finds it disabled and calls
    // Awake alone.
    p->SetEnabled(false);
    go->SetActive(true);
    world.Frame(0.02);
    EXPECT_EQ(j, (Journal{"Awake"}));
    p->SetEnabled(true);
    world.Frame(0.0);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ParentActivationReachesChildrenThatAreActiveThemselves) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* on = GameObject::Create("on", parent->transform());
    GameObject* off = GameObject::Create("off", parent->transform());
    off->SetActive(false);
    on->AddComponent<Probe>(&j, "on.");
    off->AddComponent<Probe>(&j, "off.");
    // Drops the Awake and OnEnable of the active child, leaving only what the parent causes.
    j.clear();
    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"on.OnDisable"}));
    EXPECT_FALSE(on->activeInHierarchy());
    // The child's own flag is untouched by its parent, which is why it comes back with the parent
    // while its sibling, switched off itself, stays silent.
    EXPECT_TRUE(on->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"on.OnDisable", "on.OnEnable"}));
    // Moving an object under an inactive parent deactivates it.
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    on->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_EQ(j.back(), "on.OnDisable");
}

// The registered function builds the object and sets its fields before any Awake runs. Here value
// is 7 by then, although AddComponent comes before the assignment; on a plain active object Awake
// would have run first and seen 0.
TEST(Lifecycle, TemplateFieldsAreSetBeforeAwake) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    Resources::Register("Test/Probe", [&](GameObject& go) {
        auto* p = go.AddComponent<Probe>(&j);
        p->value = 7;
        GameObject::Create("child", go.transform())->AddComponent<Probe>(&j, "child.");
    });
    GameObject* copy =
        Instantiate(*Resources::Load("Test/Probe"), Vector3(1, 2, 3), Quaternion::identity());
    EXPECT_EQ(copy->GetComponent<Probe>()->valueAtAwake, 7);
    // Waking goes object by object from the root down: the root gets both calls before the child
    // gets its first.
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    // The copy is named after the last part of the resource path.
    EXPECT_EQ(copy->name(), "Probe");
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndNullsHandles) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>(&j);
    // A Ref tests false once its object is gone, which a raw pointer cannot tell.
    Ref<GameObject> parentRef(parent);
    Ref<Probe> probeRef(child->GetComponent<Probe>());
    // Lets Start happen now, so that the journal below holds only the last frame.
    world.Frame(0.0);
    j.clear();

    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there for the rest of the frame
    world.Frame(0.0);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);
    // The child still gets its full last frame before OnDisable and OnDestroy, although only its
    // parent was destroyed.
    EXPECT_EQ(j, (Journal{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* go = GameObject::Create("a");
    // Destroyed before its first frame, the component still gets Start and Update in that frame,
    // and is removed at the end of it.
    Destroy(go->AddComponent<Probe>(&j));
    world.Frame(0.0);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                          "OnDestroy"}));
}

TEST(Lifecycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    // Created first, so its Update throws before the good one gets its turn; the later LateUpdate
    // proves that the frame was not cut short.
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Probe>(&j);
    world.Frame(0.0);
    EXPECT_NE(std::find(j.begin(), j.end(), "LateUpdate"), j.end());
}

// At 0.02 seconds a step, one second gives 50 steps. Scale 0 adds none, and half a second at scale
// 2 counts as one second, giving 50 more and 100 in all.
TEST(Lifecycle, FixedStepsFollowScaledTime) {
    Journal j;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject::Create("a")->AddComponent<Probe>(&j);
    world.Step(1.0);
    EXPECT_EQ(world.engine().time().fixedStepCount, 50u);
    Time::SetTimeScale(0);
    world.Step(1.0);
    EXPECT_EQ(world.engine().time().fixedStepCount, 50u);
    Time::SetTimeScale(2);
    world.Step(0.5);
    EXPECT_EQ(world.engine().time().fixedStepCount, 100u);
}

// Only an Update of its own: the engine stops calling the other two hooks.
class UpdateOnly : public Component {
  public:
    explicit UpdateOnly(Journal* journal, std::string label) : journal_(journal), label_(label) {}
    void Update() override { journal_->push_back(label_ + "Update"); }

  private:
    Journal* journal_;
    std::string label_;
};

TEST(Lifecycle, BehavioursGetTheirOwnHooksInOrderAcrossSwitchingOffAndOn) {
    Journal j;
    TestWorld world;
    auto* a = GameObject::Create("a")->AddComponent<UpdateOnly>(&j, "a.");
    GameObject::Create("b")->AddComponent<Probe>(&j, "b.");
    GameObject* c = GameObject::Create("c");
    c->AddComponent<UpdateOnly>(&j, "c.");
    // Two frames get Start out of the way and let the engine settle which hooks each component
    // has.
    for (int frame = 0; frame < 2; ++frame) world.Frame(0.02);
    j.clear();
    world.Frame(0.02);
    EXPECT_EQ(j, (Journal{"b.FixedUpdate", "a.Update", "b.Update", "c.Update", "b.LateUpdate"}));

    // Switched off and on, a behaviour goes to the end of the order, as before.
    a->SetEnabled(false);
    // Enabling again puts a behind b, and c is off, so the next frame updates b and then a.
    a->SetEnabled(true);
    c->SetActive(false);
    j.clear();
    world.Frame(0.02);
    EXPECT_EQ(j, (Journal{"b.FixedUpdate", "b.Update", "a.Update", "b.LateUpdate"}));
    // Activated after a was enabled again, c now comes last: b, a, c.
    c->SetActive(true);
    j.clear();
    world.Frame(0.02);
    EXPECT_EQ(j, (Journal{"b.FixedUpdate", "b.Update", "a.Update", "c.Update", "b.LateUpdate"}));
}

}  // namespace
