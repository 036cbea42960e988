/*
 * Checks where thrown projectiles start, where they point and how their pool is filled and reused.
 * A CombatWorld makes the player throw; the launcher leaves its launch point and chosen projectile
 * in WeaponLauncher::current and its projectiles in the GUIManager's listAllWeapon, and the tests
 * read both. Pool order counts throughout, since expected shots and fighters are matched to
 * projectiles by index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatWorld.h"
#include "match/Card_Particle.h"
#include "match/DamageEntity.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/WeaponLauncher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/GUIManager.h"

namespace {

// A projectile's start (relative to the launch point) and its direction,
// both in the thrower's (forward, right) axes.
struct Shot {
    float startF, startR, dirF, dirR;
};

// One setup of the thrower and the shots it must give. The shots stand in pool order, and their
// number is the exact number of projectiles expected.
struct PatternCase {
    const char* what;
    Ability ability;
    int bullets;
    float huge;
    std::vector<Shot> shots;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.what;
}

class LaunchPattern : public testing::TestWithParam<PatternCase> {};

// Every template starts its projectiles half of 2 × Huge ahead.
TEST_P(LaunchPattern, PlacesAndAimsEveryProjectile) {
    const PatternCase& c = GetParam();
    CombatWorld world;
    world.SetAbility(c.ability);
    world.player().BulletCount = c.bullets;
    world.player().Huge = c.huge;
    world.Throw();

    // The axes come from the rotating part of the player, so the expected shots hold whichever way
    // it faces.
    const Vector3 fwd = world.player().tran_Rotate->forward();
    const Vector3 right = world.player().tran_Rotate->right();
    const Vector3 launch = WeaponLauncher::current.positonLaunch;
    EXPECT_NEAR(launch.x, CombatWorld::kX, 1e-4f);
    auto& pool = world.gui().listAllWeapon;
    // This must stop the test on a mismatch, because the loop below indexes the pool by the
    // expected shots.
    ASSERT_EQ(pool.size(), c.shots.size());
    for (size_t i = 0; i < c.shots.size(); ++i) {
        const Shot& s = c.shots[i];
        SCOPED_TRACE(i);
        // The second shot of ThreeBullets, for example, starts at the launch point plus 0.5
        // forward and 0.25 to the left.
        Vector3 start = launch + fwd * s.startF + right * s.startR;
        Vector3 at = pool[i]->transform()->position();
        EXPECT_NEAR(at.x, start.x, 1e-4f);
        EXPECT_NEAR(at.y, start.y, 1e-4f);
        EXPECT_NEAR(at.z, start.z, 1e-4f);
        // Normalizing lets the table give directions as plain ratios: (1, 1) is 45 degrees to the
        // right, whatever its length.
        Vector3 dir = (fwd * s.dirF + right * s.dirR).normalized();
        Vector3 flies = pool[i]->transform()->forward();
        // The dot product of two unit vectors is 1 only when they point the same way.
        EXPECT_NEAR(Vector3::Dot(dir, flies), 1, 1e-4f);
        EXPECT_TRUE(pool[i]->gameObject()->activeSelf());
    }
}

// The first shot shows the rule for the start: Huge 0.5 puts it 0.5 ahead and Huge 1 puts it 1
// ahead. ContinuousTwo repeats its two directions in a second pair that starts at the launch point
// itself, so two bullets give four projectiles. The names become part of the test names, so they
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchPattern,
    testing::Values(
        PatternCase{"OneStraightAhead", Ability::None, 1, 0.5f, {{0.5f, 0, 1, 0}}},
        PatternCase{
            "HugeOneTwoBullets", Ability::None, 2, 1.0f, {{1, 0, 1, 0}, {1, -0.6f, 1, -0.6f}}},
        PatternCase{"ThreeBullets",
                    Ability::None,
                    3,
                    0.5f,
                    {{0.5f, 0, 1, 0}, {0.5f, -0.25f, 1, -0.25f}, {0.5f, 0.25f, 1, 0.25f}}},
        PatternCase{"FiveBullets",
                    Ability::None,
                    5,
                    0.5f,
                    {{0.5f, 0, 1, 0},
                     {0.5f, -0.2f, 1, -0.2f},
                     {0.5f, 0.2f, 1, 0.2f},
                     {0.5f, -0.4f, 1, -0.4f},
                     {0.5f, 0.4f, 1, 0.4f}}},
        PatternCase{"DiagonalFour",
                    Ability::DiagonalAttack,
                    4,
                    0.5f,
                    {{0.5f, 0, 1, 0}, {0, 0.5f, 0, 1}, {-0.5f, 0, -1, 0}, {0, -0.5f, 0, -1}}},
        PatternCase{"DiagonalOne", Ability::DiagonalAttack, 1, 0.5f, {{0.5f, 0, 1, 0}}},
        PatternCase{"CrossOne",
                    Ability::CrossAttack,
                    1,
                    0.5f,
                    {{0.5f, 0, 1, 0}, {0, 0.25f, 0, 1}, {0, -0.25f, 0, -1}}},
        PatternCase{
            "BehindOne", Ability::AttackBehind, 1, 0.5f, {{0.5f, 0, 1, 0}, {-0.25f, 0, -1, 0}}},
        PatternCase{"TripleArrowOne",
                    Ability::TripleArrow,
                    1,
                    0.5f,
                    {{0.5f, 0, 1, 0}, {0.3f, 0.375f, 1, 1}, {-0.3f, -0.375f, 1, -1}}},
        PatternCase{"ContinuousTwo",
                    Ability::Continuous,
                    2,
                    1.0f,
                    {{1, 0, 1, 0}, {1, -0.6f, 1, -0.6f}, {0, 0, 1, 0}, {0, 0, 1, -0.6f}}},
        PatternCase{"PiercingChangesNothing", Ability::Piercing, 1, 0.5f, {{0.5f, 0, 1, 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(WeaponPool, GrowsByCopiesWhileBusyAndReusesWhatCameBack) {
    CombatWorld world;
    world.Throw();
    // No time passes between the two throws, so the pool has no idle projectile to offer and must
    // grow.
    world.Throw();
    auto& pool = world.gui().listAllWeapon;
    ASSERT_EQ(pool.size(), 2u);  // the first was still flying: a copy of it
    EXPECT_EQ(WeaponLauncher::current.weaponTemplate.get(), pool[0].get());
    EXPECT_EQ(pool[1]->idWeapon, pool[0]->idWeapon);
    EXPECT_EQ(pool[1]->attacker.get(), &world.player());

    world.Step(1.2);  // both lived their time
    EXPECT_TRUE(world.ActiveProjectiles().empty());
    world.Throw();
    // Reuse leaves the size at 2, and the first idle entry in pool order is the one taken.
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(WeaponLauncher::current.damageEntity.get(), pool[0].get());
    EXPECT_TRUE(pool[0]->gameObject()->activeSelf());

    // An idle projectile of another weapon is not taken.
    world.Step(1.2);
    world.player().idGun = CombatWorld::WeaponId("hammer");
    world.Throw();
    // Both older entries are idle by now, but their idWeapon differs from the new gun's, so a
    // third is added.
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[2]->idWeapon, world.player().idGun);
    EXPECT_FALSE(pool[0]->gameObject()->activeSelf());
}

TEST(WeaponPool, MatchStartFillsOneIdleProjectilePerFighter) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        CombatWorld world("axe", mode);
        // Together with the player these two opponents make three fighters, hence the three
        // projectiles expected in mode 1.
        world.Opponent(4);
        world.Opponent(6);
        world.gui().StartSequence(world.gui().CreatePooling_ThisScene());
        // The filling runs as a timed sequence: at 0.5 s the pool must still be empty, and the
        // next 0.1 s carries it past 0.55 s.
        world.Step(0.5);
        EXPECT_TRUE(world.gui().listAllWeapon.empty());  // after 0.55 s
        world.Step(0.1);
        auto& pool = world.gui().listAllWeapon;
        // Zombies throw nothing: only the player's in Zombie City.
        ASSERT_EQ(pool.size(), mode == 2 ? 1u : 3u);
        for (size_t i = 0; i < pool.size(); ++i) {
            EXPECT_FALSE(pool[i]->gameObject()->activeSelf());
            // Entry i belongs to fighter i. In mode 2 the single entry is therefore that of the
            // first fighter in the list.
            EXPECT_EQ(pool[i]->attacker.get(), world.gui().listAllChar[i].get());
        }
        // The hit effects are set up by the same sequence, for every fighter in mode 1 and for
        // none in mode 2.
        for (auto& fighter : world.gui().listAllChar)
            EXPECT_EQ(fighter->effect_GetHit != nullptr, mode != 2);
        world.Throw();
        EXPECT_EQ(pool.size(), mode == 2 ? 1u : 3u);  // warm: taken from the pool
    }
}

TEST(WeaponPool, NoAttackerThrowsNothing) {
    CombatWorld world;
    WeaponLauncher::Launch(world.gm().listWeapon[0], nullptr, false);
    // A null attacker adds nothing to the pool, not even an idle projectile.
    EXPECT_TRUE(world.gui().listAllWeapon.empty());
}

}  // namespace
