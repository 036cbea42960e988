/*
 * Flies real projectiles through stepped frames and checks what they hit, when they go away and
 * which effects and sounds they leave. Most tests build a CombatWorld, place targets, throw, then
 * take the projectile from the first place in the interface's weapon list and step time until a
 * flag changes. The flight tests lean on the order of flags: a projectile is marked destroyed,
 * stopped or coming back first, and its object is switched off later.
 */
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "match/Card_Particle.h"
#include "match/DamageEntity.h"
#include "match/DestroyObj.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "match/WeaponLauncher.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/GUIManager.h"

namespace {

struct PierceCase {
    const char* what;
    Ability ability;
    bool growing;
    bool passesThrough;
};

void PrintTo(const PierceCase& c, std::ostream* os) {
    *os << c.what;
}

class Piercing : public testing::TestWithParam<PierceCase> {};

// Three opponents in a row: an ordinary throw stops at the first; a
// piercing or growing one hits each of them once and flies on.
TEST_P(Piercing, HitsEachFighterOncePerFlight) {
    const PierceCase& c = GetParam();
    CombatWorld world;
    world.SetAbility(c.ability);
    Leader* row[] = {world.Opponent(2), world.Opponent(3.2f), world.Opponent(4.4f)};
    world.Throw(c.growing);
    DamageEntity* shot = world.gui().listAllWeapon.at(0).get();
    // The 0.9 seconds must cover the flight to the last opponent, 4.4 units out, or the piercing
    // cases would find it unhurt.
    world.Step(0.9);
    EXPECT_EQ(row[0]->Hp, 2);
    for (Leader* other : {row[1], row[2]}) EXPECT_EQ(other->Hp, c.passesThrough ? 2 : 3);
    EXPECT_EQ(shot->gameObject()->activeSelf(), c.passesThrough);
    if (c.passesThrough) {
        // The ids are the fighters' places in the character list, where the player holds 0. Seeing
        // 1, 2 and 3 once each shows that overlapping a fighter for several frames adds no second
        // hit.
        EXPECT_EQ(shot->list_ApplyDamage, (std::vector<int32_t>{1, 2, 3}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Piercing,
                         testing::Values(PierceCase{"Ordinary", Ability::None, false, false},
                                         PierceCase{"PiercingAbility", Ability::Piercing, false,
                                                    true},
                                         PierceCase{"Growing", Ability::None, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Projectile, OrdinaryHitGoesAwayAfterTheHitPause) {
    CombatWorld world;
    Leader* target = world.Opponent(1.5f);
    world.Throw();
    DamageEntity* shot = world.gui().listAllWeapon.at(0).get();
    // StepUntil returns the time spent, and running out of time would give about 1.0, so the bound
    // of 0.5 below also proves that the flag was really set.
    double t = world.StepUntil([&] { return shot->isDestroyed; }, 1.0);
    EXPECT_LT(t, 0.5);
    EXPECT_EQ(target->Hp, 2);
    EXPECT_TRUE(shot->gameObject()->activeSelf());  // the 0.05 s pause before it goes
    world.Step(0.1);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
}

TEST(Projectile, ReturningWeaponIsCaughtOnlyOnItsWayBack) {
    CombatWorld world("boomerang");
    world.Throw();
    DamageEntity* shot = world.gui().listAllWeapon.at(0).get();
    // It leaves touching its thrower: nothing happens.
    world.Step(0.1);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_FALSE(shot->isComingBack);
    world.StepUntil([&] { return shot->isComingBack; }, 2.0);
    // Measured at the turn, this is the farthest reach of the flight. The catch below must then
    // happen within 1.5 units of the thrower, which rules out a weapon that just expires far away.
    const float out = shot->transform()->position().x - CombatWorld::kX;
    EXPECT_GT(out, 5.0f);
    world.StepUntil([&] { return !shot->gameObject()->activeSelf(); }, 3.0);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_LT(std::abs(shot->transform()->position().x - CombatWorld::kX), 1.5f);
    EXPECT_EQ(world.player().Hp, 3);
}

TEST(Projectile, ReturningWeaponOfADeadThrowerVanishesOnItsWayBack) {
    CombatWorld world("boomerang");
    world.Throw();
    DamageEntity* shot = world.gui().listAllWeapon.at(0).get();
    // The thrower dies after the launch, so the weapon is already in flight. It still flies its
    // way out, and one frame after the turn it must be gone.
    world.player().Hp = 0;
    world.StepUntil([&] { return shot->isComingBack; }, 2.0);
    world.Frame();
    EXPECT_FALSE(shot->gameObject()->activeSelf());
}

struct WallCase {
    const char* what;
    const char* weapon;
    Ability ability;
    bool sticks;
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.what;
}

class Walls : public testing::TestWithParam<WallCase> {};

// A wall 3 units ahead: a stuck weapon stays in it until its life time
// ends, a stuck returning weapon goes 1 s after sticking, and with
// WallBreak the throw flies through and lives its whole time.
TEST_P(Walls, StickOrPass) {
    const WallCase& c = GetParam();
    CombatWorld world(c.weapon);
    world.SetAbility(c.ability);
    world.Wall(3);
    world.Throw();
    DamageEntity* shot = world.gui().listAllWeapon.at(0).get();
    const double life = shot->lifeTimeTotal;
    // When the weapon passes through, this runs to its limit and gives about 0.9. Either way it is
    // time already flown, so adding `left` gives the whole time from the throw to the switch-off.
    const double stuckAt = world.StepUntil([&] { return shot->isStop; }, 0.9);
    EXPECT_EQ(shot->isStop, c.sticks);
    const float x = shot->transform()->position().x - CombatWorld::kX;
    const double left = world.StepUntil([&] { return !shot->gameObject()->activeSelf(); }, 3.0);
    // A returning weapon that sticks at 0.3 s should go at 1.3 s. Others are held to the life time
    // read at launch, whether they stick or not. The tolerance of 0.05 is three frames of 1/60 s.
    const double expected = c.sticks && shot->isComeBack ? stuckAt + 1.0 : life;
    EXPECT_NEAR(stuckAt + left, expected, 0.05);
    if (c.sticks) {
        // The wall fills 3 to 4 units ahead. A stuck weapon's position stays short of the near
        // face, while one that passes must be beyond the far face by the time `x` is read.
        EXPECT_LT(x, 3.0f);
        EXPECT_NEAR(shot->transform()->position().x - CombatWorld::kX, x, 1e-4f);  // held
    } else {
        EXPECT_GT(x, 4.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Walls,
    testing::Values(WallCase{"Sticks", "axe", Ability::None, true},
                    WallCase{"WallBreakPasses", "axe", Ability::WallBreak, false},
                    WallCase{"ReturningGoesAfterOneSecond", "boomerang", Ability::None, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Projectile, ThrowSoundFadesWithTheBulletCount) {
    struct {
        int bullets;
        float volume;
    } cases[] = {{1, 1.0f}, {3, 0.8f}, {11, 0.0f}};
    // The table fits a loss of 0.1 for each bullet after the first: 3 bullets give 1 - 2 x 0.1 =
    // 0.8, and 11 reach silence. Each case gets its own world so that no projectile of an earlier
    // count is among the active ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bullets);
        CombatWorld world;
        world.player().BulletCount = c.bullets;
        world.Throw();
        for (DamageEntity* shot : world.ActiveProjectiles()) {
            ASSERT_TRUE(shot->audioSource);
            EXPECT_NEAR(shot->audioSource->volume, c.volume, 1e-5f);
            EXPECT_EQ(shot->audioSource->clip, shot->audioClip_Attack);
        }
    }
}

// Zombie City hits draw on a shared pool of effects that grows on demand.
TEST(HitEffects, ZombieCityPoolGrowsByOnePerHitWhileAllShow) {
    CombatWorld world("axe", 2);
    world.gm().isGameRunning = true;
    auto& effects = world.gui().listEffectGetHit;
    ASSERT_TRUE(effects.empty());
    // The hits come 0.3 s apart, while the earlier effects still show, so none can be reused and
    // the pool must grow. With 10 hit points the target survives its hit.
    for (size_t hit = 1; hit <= 3; ++hit) {
        Leader* target = world.Opponent(1.5f, 10);
        world.Throw();
        world.Step(0.3);
        EXPECT_EQ(target->Hp, 9);
        ASSERT_EQ(effects.size(), hit);
        EXPECT_TRUE(effects.back()->gameObject()->activeSelf());
        // The next opponent is placed on the same spot, so this one has to leave or it could take
        // the next hit instead.
        target->gameObject()->SetActive(false);
    }
    world.Step(1.0);  // every effect has switched itself off
    for (auto& e : effects) EXPECT_FALSE(e->gameObject()->activeSelf());
    // With three idle effects in the pool, a fourth hit must take the front one again and leave
    // the size at 3.
    world.Opponent(1.5f, 10);
    world.Throw();
    world.Step(0.3);
    EXPECT_EQ(effects.size(), 3u);
    EXPECT_TRUE(effects.front()->gameObject()->activeSelf());
}

TEST(HitEffects, ArenaHitShowsTheVictimsOwnEffectBetweenThem) {
    CombatWorld world;
    Leader* target = world.Opponent(1.5f);
    // The victim's own effect is looked up after this sequence has had 0.6 s to run, and the test
    // stops there if it has none.
    world.gui().StartSequence(world.gui().CreatePooling_ThisScene());
    world.Step(0.6);
    Card_Particle* effect = target->effect_GetHit.get();
    ASSERT_TRUE(effect);
    world.Throw();
    // Stops on the frame the effect appears, so its place and scale are read while it shows.
    world.StepUntil([&] { return effect->gameObject()->activeSelf(); }, 0.5);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(world.gui().listEffectGetHit.empty());
    const float x = effect->transform()->position().x - CombatWorld::kX;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 1.5f);
    EXPECT_NEAR(effect->transform()->localScale().x, target->Huge + world.player().Huge, 1e-5f);
}

// A timed object hides itself or goes for good after its life time.
TEST(DestroyObj, HidesOrDestroysAfterItsTime) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        CombatWorld world;
        GameObject* go = GameObject::Create("Timed");
        // The object is switched off while it is put together, so the life time and the mode are
        // in place before it is first activated.
        go->SetActive(false);
        auto* timed = go->AddComponent<DestroyObj>();
        timed->lifeTime = 1;
        timed->isDisable = hide;
        // The Ref reads as null once the object is destroyed, which is how the two modes are told
        // apart; the plain pointer would dangle.
        Ref<GameObject> ref = go;
        go->SetActive(true);
        world.Step(0.9);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(ref->activeSelf());
        world.Step(0.2);
        EXPECT_EQ(ref != nullptr, hide);
        if (hide) {
            EXPECT_FALSE(ref->activeSelf());
        }
    }
}

}  // namespace
