/*
 * Checks how an animator turns named flags into a motion, how a trigger differs from a flag, and
 * how the motion poses a built fighter. The first two tests work on a bare Animator, ticked by
 * hand or not at all; the last lets the world's steps drive the rig.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/PrimitiveFighter.h"

namespace {
struct Case {
    const char* name;
    // Flags to switch on; those not listed stay unset, which reads as false.
    std::vector<const char*> on;
    FighterMotion motion;
};
}  // namespace

// The parameter sets the fighters apply, and the motion each one shows.
TEST(Animator, ParametersChooseTheMotion) {
    TestWorld world;
    // The rows also fix which flag wins: death beats a win and an attack, a win beats idling, a
    // bite beats walking, and IsDance counts only together with IsIdle.
    const Case cases[] = {
        {"idle", {"IsIdle"}, FighterMotion::Idle},
        {"run: nothing set", {}, FighterMotion::Run},
        {"throw from idle", {"IsIdle", "IsAttack"}, FighterMotion::Throw},
        {"ultimate", {"IsAttack", "IsUlti"}, FighterMotion::UltimateThrow},
        {"dance", {"IsIdle", "IsDance"}, FighterMotion::Dance},
        {"running leaves IsDance set", {"IsDance"}, FighterMotion::Run},
        {"dead over everything", {"IsDead", "IsWin", "IsAttack"}, FighterMotion::Dead},
        {"win", {"IsWin", "IsIdle"}, FighterMotion::Win},
        {"zombie walk", {"IsWalk"}, FighterMotion::Walk},
        {"zombie bite", {"IsWalk", "IsBite"}, FighterMotion::Bite},
    };
    for (const Case& c : cases) {
        // A new animator for each row keeps the flags of one case out of the next.
        auto* a = GameObject::Create("Fighter")->AddComponent<Animator>();
        for (const char* p : c.on) a->SetBool(p, true);
        a->Tick(0.1f);
        EXPECT_EQ(a->motion(), c.motion) << c.name << ": got " << ToString(a->motion());
    }
}

TEST(Animator, HashesNamesAndKeepsTriggersUntilConsumed) {
    TestWorld world;
    auto* a = GameObject::Create("Popup")->AddComponent<Animator>();
    EXPECT_EQ(Animator::StringToHash("IsIdle"), Animator::StringToHash("IsIdle"));
    EXPECT_NE(Animator::StringToHash("IsIdle"), Animator::StringToHash("IsDead"));
    // Set by hash and read by name: both reach the same parameter.
    a->SetBool(Animator::StringToHash("IsWin"), true);
    EXPECT_TRUE(a->GetBool("IsWin"));
    EXPECT_FALSE(a->GetBool("Unknown"));
    a->SetTrigger("Open");
    EXPECT_TRUE(a->ConsumeTrigger(Animator::StringToHash("Open")));
    EXPECT_FALSE(a->ConsumeTrigger(Animator::StringToHash("Open")));
}

// The render step poses the rig: legs swing while running, the body lies
// down when dead, and a switched-off animator holds its pose.
TEST(Animator, PosesThePrimitiveFighterOnGameTime) {
    TestWorld world;
    GameObject* root = GameObject::Create("Fighter");
    PrimitiveFighter f = PrimitiveFighter::Build(*root, Color::blue());
    Transform* leg = root->transform()->Find("Model/Hips/LegL");
    Transform* hips = root->transform()->Find("Model/Hips");
    ASSERT_NE(leg, nullptr);
    world.Step(0.5);
    // No flag is set yet, so by the table above this is the hips' height while running.
    float restHeight = hips->localPosition().y;

    world.Step(0.3);  // running: no flag set
    EXPECT_GT(std::fabs(Quaternion::Angle(leg->localRotation(), Quaternion::identity())), 5.0f);

    f.animator->SetBool("IsDead", true);
    world.Step(1.0);
    EXPECT_LT(hips->localPosition().y, restHeight - 0.2f);
    EXPECT_NEAR(Quaternion::Angle(hips->localRotation(), Quaternion::identity()), 90, 1);

    // A running animator would now raise the body again, so an unchanged rotation shows that the
    // disabled one writes no pose.
    f.animator->SetBool("IsDead", false);
    f.animator->SetEnabled(false);
    Quaternion held = hips->localRotation();
    world.Step(0.5);
    EXPECT_EQ(hips->localRotation(), held);
}
