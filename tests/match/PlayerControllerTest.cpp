#include <gtest/gtest.h>

#include <cmath>

#include "MatchWorld.h"
#include "match/AllNodes.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/Ability.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/ui/TweenScale.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"

namespace {

// A match in play with the player at the map's centre and `opponents`
// unarmed opponents (the first is the target); the pointer is the only
// input.
class Duel {
  public:
    // Needs at least one opponent, because listAllChar[1] is read as the target below. Opponents
    // start at z = 20, 40 and so on, beyond the base reach of 7, so that no attack is due until a
    // test moves one closer.
    explicit Duel(int opponents = 1) : world("FormGamePlay_0", 1) {
        PlayerController& p = player();
        p.Hp = p.HpMax = 1;
        p.transform()->SetPosition(Vector3::zero());
        // Replaces the list rather than adding to it, so that the player has index 0 and opponent
        // k has index k, the same number as its idChar.
        world.gui().listAllChar = {&p};
        for (int k = 1; k <= opponents; ++k) {
            GameObject* go =
                Instantiate(*Resources::Load("Char_Leader"),
                            Vector3(0, 0, 20.0f * static_cast<float>(k)), Quaternion::identity());
            auto* opponent = go->GetComponent<Leader>();
            opponent->idChar = k;
            opponent->Hp = opponent->HpMax = 1;
            opponent->characterModel->weapon->SetActive(false);
            world.gui().listAllChar.push_back(opponent);
        }
        enemy = world.gui().listAllChar[1]->leader.get();
        world.gm().PlayGame();
        // Both flags are set after PlayGame, so the tests don't depend on the values it leaves in
        // them.
        p.isCanMove = true;
        world.gm().isGameRunning = true;
    }

    PlayerController& player() { return world.player(); }
    ScriptedPointer& pointer() { return world.pointer(); }

    // The opponent `d` units ahead of the player (+z), as the targeting
    // would report it.
    void EnemyAt(float d) {
        // Position, target and distance are written together because the attack reads the reported
        // values while the turn towards the target needs the real place. The offset is taken from
        // where the player stands now, so the player has to be moved before this call, not after.
        // With the player at the origin, d = 3 puts the enemy at (0, 0, 3).
        Vector3 at = player().transform()->position() + Vector3(0, 0, d);
        enemy->transform()->SetPosition(at);
        player().charMinDistance = enemy;
        player().minDistance = d;
    }

    bool WeaponShown() { return player().characterModel->weapon->activeSelf(); }

    // The pointer goes down, drags by `offset` pixels and stays held.
    void Drag(Vector2 offset) {
        // There is no Release here: a caller that wants the fighter to stop has to let go of the
        // pointer itself. The 0.1 s step gives the controller time to read the drag and turn.
        pointer().Press({270, 480});
        pointer().MoveTo(Vector2{270, 480} + offset);
        world.Step(0.1);
    }

    // Seconds from now until the attack sequence has ended (at most 3).
    double AttackLength() {
        // Call this with an attack already running; otherwise the first frame ends the loop and
        // the result is 0.01. The frame in which the flag drops is counted, so the result is
        // accurate to one frame of 0.01 s. A result of about 3 means that the attack did not end.
        double t = 0;
        while (t < 3) {
            world.Frame(0.01);
            t += 0.01;
            if (!player().isPlayingAttackAnim) break;
        }
        return t;
    }

    MatchWorld world;
    Leader* enemy = nullptr;
};

// At 0.5 the enemy is far inside the reach of 7, so distance can't be what prevents the throw. Two
// seconds is longer than a whole arena attack of 1.49 s, so a late start would show as well. A
// held touch counts as running even without a drag.
TEST(PlayerAttack, HoldingTheTouchNeverThrowsEvenPointBlank) {
    Duel duel;
    duel.EnemyAt(0.5f);
    duel.pointer().Press({270, 480});
    duel.world.Step(2.0);
    EXPECT_EQ(duel.player().ani, Ani_State::Run);
    EXPECT_FALSE(duel.player().isPlayingAttackAnim);
    EXPECT_TRUE(duel.WeaponShown());
}

struct RangeCase {
    const char* what;
    int energy;
    // The value 1.5 is special: the test then takes the charged range from the controller instead
    // of multiplying.
    float distanceOverBaseRange;  // the enemy's distance over the range without a charge
    bool throws;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.what;
}

class PlayerRange : public testing::TestWithParam<RangeCase> {};

// With a base reach of 7, the rows put the enemy at 6.93 (throws), 7 (does not) and 8.4 (does
// not). One charge raises the reach to 10.5, so 8.4 throws and 10.5 itself does not. The rows that
// throw are then followed through the turn, the release and the weapon's return.
TEST_P(PlayerRange, ThrowsOnlyStrictlyInsideTheRange) {
    const RangeCase& c = GetParam();
    Duel duel;
    float base = duel.player().RangeAttack();
    ASSERT_NEAR(base, 7.0f, 0.01f);  // the start reach of the first weapon
    // The charge is set after the base reach is read and before the charged reach is asked for,
    // since RangeAttack depends on it.
    duel.player().energy = c.energy;
    // The boundary row needs a distance exactly equal to the controller's own result. A separate
    // multiplication by 1.5 could round to a slightly smaller float and land inside the range.
    float d = c.distanceOverBaseRange == 1.5f ? duel.player().RangeAttack()
                                              : base * c.distanceOverBaseRange;
    duel.EnemyAt(d);
    duel.world.Step(0.1);
    EXPECT_EQ(duel.player().isPlayingAttackAnim, c.throws);
    if (!c.throws) return;
    EXPECT_EQ(duel.player().ani, c.energy ? Ani_State::Ulti : Ani_State::Attack);
    Vector3 facing = duel.player().tran_Rotate->forward();
    EXPECT_NEAR(facing.z, 1.0f, 1e-3f);  // turned to the target
    // Together with the 0.1 s already run, this is 0.3 s for a plain attack, just past its wind-up
    // of 0.23 s, and 0.45 s for a charged one, which gets more time before its throw is checked.
    duel.world.Step(c.energy ? 0.35 : 0.2);
    EXPECT_FALSE(duel.WeaponShown());    // thrown
    EXPECT_EQ(duel.player().energy, 0);  // a charge is used by the throw
    duel.world.Step(0.5);
    EXPECT_TRUE(duel.WeaponShown());  // back 0.4 s after the throw
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerRange,
                         testing::Values(RangeCase{"just inside", 0, 0.99f, true},
                                         RangeCase{"exactly at the range", 0, 1.0f, false},
                                         RangeCase{"beyond", 0, 1.2f, false},
                                         RangeCase{"a charge reaches farther", 1, 1.2f, true},
                                         RangeCase{"a charge's range is 1.5 times, still strict", 1,
                                                   1.5f, false}));

// The touch comes at 0.1 s, before the wind-up of 0.23 s is over. The 0.6 s that follow run well
// past the moment of the throw, so the shown weapon and the enemy's untouched Hp of 1 prove that
// it was dropped and not just delayed.
TEST(PlayerAttack, TouchingAgainBeforeTheThrowCancelsIt) {
    Duel duel;
    duel.EnemyAt(3.0f);
    duel.world.Step(0.1);
    ASSERT_TRUE(duel.player().isPlayingAttackAnim);
    duel.pointer().Press({270, 480});
    duel.world.Step(0.6);
    EXPECT_FALSE(duel.player().isPlayingAttackAnim);
    EXPECT_EQ(duel.player().ani, Ani_State::Run);
    EXPECT_TRUE(duel.WeaponShown());
    EXPECT_EQ(duel.enemy->Hp, 1);
}

struct PauseCase {
    const char* what;
    int mode;
    double seconds;  // wind-up 0.23 + 0.26 + the idle pause
};

TEST(PlayerAttack, TheIdlePauseAfterAThrowIsShorterInZombieCity) {
    for (PauseCase c : {PauseCase{"arena", 1, 1.49}, PauseCase{"Zombie City", 2, 0.79}}) {
        SCOPED_TRACE(c.what);
        Duel duel;
        duel.EnemyAt(3.0f);
        // A kill would win the match and end the scene before the pause ends.
        duel.enemy->isInvincible = true;
        // Only the saved mode changes; both rows play in the same arena scene. It has to be set
        // before the first frame, in which the attack starts.
        DataLoader::gameSave->idMode = c.mode;
        // One short frame is enough to start the attack. The part of the attack spent in it is
        // missing from AttackLength, which the tolerance of 0.04 allows for, together with the
        // 0.01 s sampling.
        duel.world.Frame(0.02);
        ASSERT_TRUE(duel.player().isPlayingAttackAnim);
        EXPECT_NEAR(duel.AttackLength(), c.seconds, 0.04);
        EXPECT_EQ(duel.player().ani, Ani_State::Idle);
    }
}

// Checks the death in two stages. After 0.1 s the body has changed: the collider is off, the model
// is hidden and the death object is shown. Only after a further 1.5 s are the placement and the
// revive offer checked. The expected place of 5 equals the 3 waiting plus the 2 alive set here,
// and the match must stay open while the offer is up.
TEST(PlayerDeath, SurvivalRecordsThePlacementAndOffersARevive) {
    Duel duel(2);
    GameManager& gm = duel.world.gm();
    gm.amountAIWait = 3;
    gm.amountAIAlive = 2;
    duel.player().Hp = 0;
    duel.world.Step(0.1);
    EXPECT_EQ(duel.player().ani, Ani_State::Dead);
    EXPECT_FALSE(duel.player().myCollider->enabled());
    EXPECT_TRUE(duel.player().obj_Die->activeSelf());
    EXPECT_FALSE(duel.player().characterModel->gameObject()->activeSelf());
    duel.world.Step(1.5);
    EXPECT_EQ(duel.player().topPlayerSurrvival, 5);
    EXPECT_TRUE(duel.world.gui().popup_Revive && duel.world.gui().popup_Revive->isOpened);
    EXPECT_FALSE(gm.isGameEnded);
}

// The 1.7 s reach a little past the 1.6 s at which the survival test finds the offer open, so a
// missing popup here means it was not made, not that it is still to come.
TEST(PlayerDeath, AfterAVideoReviveTheNextDeathEndsWithoutTheOffer) {
    Duel duel;
    duel.player().isReborn_VideoAds = true;
    duel.player().Hp = 0;
    duel.world.Step(1.7);
    EXPECT_FALSE(duel.world.gui().popup_Revive);
    EXPECT_TRUE(duel.world.gm().isGameEnded);
}

// Dying twice shows that the ability is not used up by the first respawn. isRebornCount stays 0
// throughout, unlike after Reborn(1) in the next test, so these respawns are not counted as
// revives.
TEST(PlayerDeath, TheReviveAbilityRespawnsAtEveryDeathInZombieCity) {
    MatchWorld world("FormZombieCity", 2);
    world.gm().StartGame();  // Zombie City plays at once
    PlayerController& player = world.player();
    player.isCanMove = true;
    world.gm().isGameRunning = true;
    world.gm().ability_Cur = static_cast<int32_t>(Ability::Revive);
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        // This spot is about 707 from the origin, so the later check for less than 200 can only
        // pass if the respawn moved the player.
        player.transform()->SetPosition({500, 0, 500});
        player.Hp = 0;
        world.Step(1.6);
        EXPECT_EQ(player.Hp, player.HpMax);
        EXPECT_FALSE(world.gm().isGameEnded);
        EXPECT_TRUE(player.isCanMove);
        EXPECT_TRUE(player.myCollider->enabled());
        EXPECT_EQ(player.isRebornCount, 0);
        EXPECT_LT(player.transform()->position().magnitude(), 200.0f);  // on the map again
    }
}

TEST(PlayerDeath, ARevivedPlayerStandsAtARespawnPointAtFullHealth) {
    Duel duel;
    duel.player().Hp = 0;
    // The player has to enter its death first, so that Reborn has a hidden model and a shown death
    // object to put back.
    duel.world.Step(0.1);
    duel.player().Reborn(1);
    duel.world.Step(0.1);
    EXPECT_EQ(duel.player().Hp, duel.player().HpMax);
    EXPECT_EQ(duel.player().isRebornCount, 1);
    EXPECT_EQ(duel.player().ani, Ani_State::Idle);
    EXPECT_TRUE(duel.player().characterModel->gameObject()->activeSelf());
    EXPECT_FALSE(duel.player().obj_Die->activeSelf());
    // The test doesn't fix which start node is picked, so it accepts any of them within a
    // thousandth of a unit.
    bool atAPoint = false;
    for (auto& node : AllNodes::Instance->nodes_StartGame)
        atAPoint |=
            Vector3::Distance(node->position(), duel.player().transform()->position()) < 1e-3f;
    EXPECT_TRUE(atAPoint);
}

struct AnimationCase {
    Ani_State ani;
    bool isAttack, isUlti, isDead, isWin;
};

// A charged attack sets both IsAttack and IsUlti; a plain one sets only IsAttack. All rows run on
// the same player, so their order matters: Attack after Ulti shows that IsUlti is cleared, Run
// that IsAttack is, and Win after Dead that the death object is hidden again. No frame passes
// between ReloadAnimation and the checks, so it has to apply the state at once.
TEST(PlayerAnimation, EachStateSetsItsParameters) {
    Duel duel;
    PlayerController& p = duel.player();
    int attack = Animator::StringToHash("IsAttack"), ulti = Animator::StringToHash("IsUlti"),
        dead = Animator::StringToHash("IsDead"), win = Animator::StringToHash("IsWin");
    for (AnimationCase c : {AnimationCase{Ani_State::Ulti, true, true, false, false},
                            AnimationCase{Ani_State::Attack, true, false, false, false},
                            AnimationCase{Ani_State::Run, false, false, false, false},
                            AnimationCase{Ani_State::Dead, false, false, true, false},
                            AnimationCase{Ani_State::Win, false, false, false, true}}) {
        SCOPED_TRACE(ToString(c.ani));
        p.ani = c.ani;
        p.ReloadAnimation();
        EXPECT_EQ(p.animator->GetBool(attack), c.isAttack);
        EXPECT_EQ(p.animator->GetBool(ulti), c.isUlti);
        EXPECT_EQ(p.animator->GetBool(dead), c.isDead);
        EXPECT_EQ(p.animator->GetBool(win), c.isWin);
        EXPECT_EQ(p.obj_Die->activeSelf(), c.ani == Ani_State::Dead);
    }
}

TEST(PlayerSteering, DraggingRunsTheDragDirectionAndATapKeepsIt) {
    Duel duel;
    duel.EnemyAt(30.0f);  // out of reach: no throw turns the fighter
    PlayerController& p = duel.player();
    duel.Drag({80, 0});  // to the right of the screen: world +x
    // Measured once the fighter has turned from its start facing.
    Vector3 start = p.transform()->position();
    duel.world.Step(0.5);
    Vector3 moved = p.transform()->position() - start;
    EXPECT_GT(moved.x, 1.0f);
    EXPECT_NEAR(moved.z, 0.0f, 0.2f);
    EXPECT_NEAR(p.tran_Rotate->forward().x, 1.0f, 1e-3f);
    duel.pointer().Release();
    duel.world.Step(0.1);
    EXPECT_EQ(p.ani, Ani_State::Idle);
    duel.pointer().Tap({100, 900});
    duel.world.Step(0.1);
    EXPECT_NEAR(p.tran_Rotate->forward().x, 1.0f, 1e-3f);
    // Held again without a drag: runs on the same way.
    start = p.transform()->position();
    duel.pointer().Press({400, 200});
    duel.world.Step(0.3);
    EXPECT_GT(p.transform()->position().x - start.x, 0.5f);
}

struct RingCase {
    int32_t idGun;
    int32_t level;  // Huge = 0.5 + 0.05 × level
    float skinRange;
};

// The ring shows exactly the range the throw tests, for weapons of every
// reach, at every size and with a range skin; it keeps its size on screen
// as a growth starts.
TEST(PlayerRangeRing, IsDrawnAtTheRangeOfTheThrow) {
    Duel duel;
    PlayerController& p = duel.player();
    Transform& ring = *p.twn_Scale_RangeAttack->transform();
    const RingCase cases[] = {{0, 0, 0},  {0, 10, 0}, {2, 10, 0},   {8, 10, 0},
                              {4, 30, 0}, {8, 60, 0}, {0, 10, 0.2f}};
    for (const RingCase& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.idGun) + ", level " + std::to_string(c.level));
        p.idGun = c.idGun;
        p.range_CharSkin = c.skinRange;
        float before = ring.lossyScale().x;
        p.ScaleChar(c.level);
        EXPECT_NEAR(ring.lossyScale().x, before, 0.01f);
        duel.world.Step(0.4);
        // A ring of radius 1 under the fighter: its world radius is its scale.
        EXPECT_NEAR(ring.lossyScale().x, p.RangeAttack(), 0.01f);
    }
}

// Takes a street as 8 units wide, which requires a speed above 4 units per second.
TEST(PlayerMovement, AStartSizeFighterCrossesAStreetInUnderTwoSeconds) {
    Duel duel;
    EXPECT_GT(duel.player().speed * 2.0f, 8.0f);
}

}  // namespace

// The keys and the stick are a finger: they steer while held, letting go is
// the release that throws, and steering again before the throw cancels it.
TEST(PlayerSteering, KeysAndTheStickPlayAsTheTouchDoes) {
    struct Case {
        const char* what;
        void (*steer)(ScriptedPointer&);
        void (*letGo)(ScriptedPointer&);
    } cases[] = {
        {"the right key", [](ScriptedPointer& p) { p.HoldKey(KeyCode::Right); },
         [](ScriptedPointer& p) { p.ReleaseKey(KeyCode::Right); }},
        {"the stick to the right",
         [](ScriptedPointer& p) {
             p.TiltStick({0.9f, 0.1f});
         },
         [](ScriptedPointer& p) {
             p.TiltStick({0.1f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel duel;
        PlayerController& p = duel.player();
        duel.EnemyAt(3.0f);
        c.steer(duel.pointer());
        duel.world.Step(0.6);
        EXPECT_EQ(p.ani, Ani_State::Run);
        EXPECT_FALSE(p.isPlayingAttackAnim) << "held: no throw, even in range";
        EXPECT_GT(p.tran_Rotate->forward().x, 0.99f);
        Vector3 start = p.transform()->position();
        duel.world.Step(0.3);
        EXPECT_GT(p.transform()->position().x - start.x, 0.5f);
        // Back in range of the enemy, then let go: the throw starts.
        duel.EnemyAt(3.0f);
        c.letGo(duel.pointer());
        duel.world.Step(0.1);
        ASSERT_TRUE(p.isPlayingAttackAnim);
        c.steer(duel.pointer());
        duel.world.Step(0.6);
        EXPECT_FALSE(p.isPlayingAttackAnim) << "steering again cancels the throw";
        EXPECT_TRUE(duel.WeaponShown());
        EXPECT_EQ(duel.enemy->Hp, 1);
    }
}
