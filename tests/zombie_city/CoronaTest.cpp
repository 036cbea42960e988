/*
 * Checks how zombies move, are drawn, die, return and bite during a Zombie City day. Each test
 * builds its own ZombieDay, changes zombies, player or counters directly, and steps frames so that
 * the game reacts before the results are read. Several tests depend on the day's bookkeeping: the
 * player takes one place of maxEnemyExist, and the zombies beyond the field wait to replace the
 * dead. Steps of 2.2 s are long enough for a dead zombie to come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ZombieDay.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/PlayerController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Animator.h"
#include "presentation/CharacterModel.h"
#include "presentation/Obj_3D.h"
#include "screens/GUIManager.h"
#include "zombie_city/Corona.h"
#include "zombie_city/FormZombieCity.h"

namespace {

// A zombie without an animator reads as false.
bool Param(Corona& z, const char* name) {
    return z.animator && z.animator->GetBool(name);
}

// Looks at the model object's own active flag, not at those of its parents.
bool ModelShown(Corona& z) {
    return z.characterModel && z.characterModel->gameObject()->activeSelf();
}

TEST(ZombieState, RunsWithin15WalksBeyondAndEveryoneRunsAfterTheFirstKill) {
    struct Case {
        float distance;
        int kills;
        Ani_State state;
    };
    // 14 and 16 lie on either side of the limit of 15. The same 16 with one kill switches from
    // walking to running, and 40 shows that distance no longer matters then.
    const Case cases[] = {
        {14, 0, Ani_State::Run},
        {16, 0, Ani_State::Walk},
        {16, 1, Ani_State::Run},
        {40, 1, Ani_State::Run},
    };
    for (const Case& c : cases) {
        // A fresh day for each case keeps the state chosen in one from carrying over to the next.
        ZombieDay day;
        Corona& z = *day.zombies().at(0);
        day.Place(z, c.distance);
        day.player().kill_Exp = c.kills;
        // The state is chosen during a frame, so the distance and the kills have to be set before
        // it.
        day.Frame(0.02);
        SCOPED_TRACE(testing::Message() << c.distance << " away, " << c.kills << " kills");
        EXPECT_EQ(z.ani_Apply, c.state);
        EXPECT_EQ(Param(z, "IsWalk"), c.state == Ani_State::Walk);
        ASSERT_TRUE(z.thisAgent);
        EXPECT_TRUE(z.thisAgent->enabled());
        EXPECT_FLOAT_EQ(z.thisAgent->speed(),
                        c.state == Ani_State::Walk ? Corona::kWalkSpeed : z.RunSpeed());
        EXPECT_TRUE(ModelShown(z));
    }
}

TEST(ZombieState, NoZombieStateFallsBackToTheOpponentsMachine) {
    ZombieDay day;
    day.Step(1.0, 0.02);
    for (Corona* z : day.zombies()) EXPECT_NE(z->ani_Apply, Ani_State::None);
    // The state check looks at the end of the second only. The log also covers the frames before
    // it, since the fallback would have left its message there.
    for (const LogEntry& entry : Debug::Recent())
        EXPECT_EQ(entry.message.find("Lỗi animationState"), std::string::npos) << entry.message;
}

TEST(ZombieSpeed, DogsAreFasterAndEveryoneRushesWhenFifteenAreLeft) {
    // moveSpeed 4.5, Huge 0.5, multi_Speed 1, followingAccel 8.
    struct Case {
        ZombieType type;
        bool fifteen;
        float run, runAccel, bite, biteAccel;
    };
    const float base = 4.5f / 3.4f;
    // The base speed is 4.5 / 3.4, about 1.324. A dog runs at 1.3 times that, about 1.721, and its
    // bite adds 0.2 after the factor. With fifteen left, running is multiplied by 1.25, about
    // 1.654, but biting by 1.45 with the 0.2 included, about 2.209. A boss gets the plain zombie's
    // numbers.
    const Case cases[] = {
        {ZombieType::Zombie, false, base, 8, base + 0.2f, 8.2f},
        {ZombieType::Dog, false, base * 1.3f, 10.4f, base * 1.3f + 0.2f, 10.6f},
        {ZombieType::Zombie, true, base * 1.25f, 10, (base + 0.2f) * 1.45f, 8.2f * 1.45f},
        {ZombieType::Boss, false, base, 8, base + 0.2f, 8.2f},
    };
    ZombieDay day;
    Corona& z = *day.zombies().at(0);
    z.followingAccel = 8;
    for (const Case& c : cases) {
        // No frame is needed between cases, as the four methods work from the current fields.
        z.zombieType = c.type;
        // This flag is static and outlives the day. Each case sets it, and the last one leaves it
        // false.
        FormZombieCity::is15Enemy = c.fifteen;
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(z.RunSpeed(), c.run, 1e-4f);
        EXPECT_NEAR(z.RunAcceleration(), c.runAccel, 1e-4f);
        EXPECT_NEAR(z.BiteSpeed(), c.bite, 1e-4f);
        EXPECT_NEAR(z.BiteAcceleration(), c.biteAccel, 1e-4f);
    }
}

TEST(ZombieDraw, Dog20AndHat10SplitTheRollsAt20And90) {
    // With a maximum of 2 there is one zombie beside the player, so the single rateZombie value
    // read after StartGame is the roll of that zombie.
    ZombieDay day({.maxEnemyExist = 2, .rate_Dog = 20, .rate_MiniBoss = 10});
    std::set<ZombieType> seen;
    // If the rolls are even, a one in ten type is absent from 80 of them about twice in 10000
    // runs, so all three types can be expected in `seen`.
    for (int i = 0; i < 80; ++i) {
        day.gui().listAllChar.resize(1);  // new zombies, not the ones placed before
        day.gm().StartGame();
        const int r = day.gm().rateZombie;
        Corona& z = *day.zombies().at(0);
        // The dog takes the bottom of the range and the hat the top: 19 is a dog, 20 and 89 are
        // plain zombies, 90 wears a hat.
        const ZombieType want = r < 20    ? ZombieType::Dog
                                : r >= 90 ? ZombieType::Zombie_Hat
                                          : ZombieType::Zombie;
        SCOPED_TRACE(r);
        ASSERT_EQ(z.zombieType, want);
        seen.insert(want);
        EXPECT_EQ(z.Hp, want == ZombieType::Zombie_Hat ? 2 : day.gm().maxHP);
        EXPECT_EQ(z.level, want == ZombieType::Zombie ? 0 : 1);
        EXPECT_EQ(z.obj_Hat && z.obj_Hat->activeSelf(), want == ZombieType::Zombie_Hat);
        EXPECT_EQ(z.transform()->Find("Rotate/Model/Hips/Body/Tail") != nullptr,
                  want == ZombieType::Dog);
        // The next round drops this zombie from the list but not from the scene, so it is switched
        // off here.
        z.gameObject()->SetActive(false);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ZombieHat, TheFirstHitTakesTheHatTheSecondKillsAndTheHatComesBack) {
    // A rate of 100 makes every roll a hat. Ten enemies with one on the field leave others
    // waiting, which the return at the end needs.
    ZombieDay day({.amountEnemy = 10, .maxEnemyExist = 2, .rate_MiniBoss = 100});
    Corona& z = *day.zombies().at(0);
    ASSERT_EQ(z.zombieType, ZombieType::Zombie_Hat);
    ASSERT_TRUE(z.obj_Hat);
    z.ReceiveDamage(&day.player(), 1);
    EXPECT_EQ(z.Hp, 1);
    EXPECT_FALSE(z.obj_Hat->activeSelf());
    z.ReceiveDamage(&day.player(), 1);
    EXPECT_EQ(z.Hp, 0);
    day.Step(2.2, 0.02);
    // Coming back restores both hit points along with the hat, so the zombie again takes two hits.
    EXPECT_EQ(z.Hp, 2);
    EXPECT_TRUE(z.obj_Hat->activeSelf());
}

TEST(ZombieRespawn, TheLastWaitingZombieComesBackThenTheDeadStayDeadAndTheDayIsWon) {
    // The player and two zombies fill the three places, so one of the three enemies waits.
    ZombieDay day({.amountEnemy = 3, .maxEnemyExist = 3});
    Corona& z = *day.zombies().at(0);
    Corona& last = *day.zombies().at(1);
    ASSERT_EQ(day.gm().amountAIWait, 1);
    day.Kill(z);
    // The kill shows in the state, the model and the agent once a frame has run.
    day.Frame(0.02);
    EXPECT_EQ(z.ani_Apply, Ani_State::Dead);
    EXPECT_FALSE(ModelShown(z));
    EXPECT_TRUE(z.obj_Die->activeSelf());
    EXPECT_FALSE(z.thisAgent->enabled());
    day.Step(2.2, 0.02);
    EXPECT_TRUE(z.gameObject()->activeSelf());
    EXPECT_EQ(z.Hp, z.HpMax);
    EXPECT_EQ(z.isRebornCount, 1);
    // The return used up the one waiting zombie, which is why this zombie may not be reborn again.
    EXPECT_EQ(day.gm().amountAIWait, 0);
    EXPECT_EQ(z.idTopPlayer, 0);
    EXPECT_FALSE(z.isCanReborn);
    EXPECT_TRUE(ModelShown(z));

    day.Kill(z);
    day.Step(2.2, 0.02);
    EXPECT_FALSE(z.gameObject()->activeSelf());
    EXPECT_EQ(z.isRebornCount, 1);
    // Of three enemies, two deaths are counted now, both by the same object. The one left is
    // `last`, so the day goes on.
    EXPECT_EQ(day.gui().amountAILeft, 1);
    EXPECT_FALSE(day.gm().isGameEnded);

    day.Kill(last);
    day.Frame(0.02);
    EXPECT_EQ(day.gui().amountAILeft, 0);
    EXPECT_TRUE(day.gm().isGameEnded);
}

TEST(ZombieDeath, AFallingZombieGroansWithItsTemplatesClip) {
    ZombieDay day;
    AudioMixer& mixer = AudioSystem::Current()->mixer();
    // Cleared after the day has been set up, so that sounds from its start are not counted with
    // the groan.
    mixer.ClearPlays();
    day.Kill(*day.zombies().at(0));
    day.Frame(0.02);
    auto plays = mixer.plays();
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [](const AudioMixer::PlayRecord& p) { return p.clip == "die_zombie"; }),
              1);
}

// City 0 has MAX_DAY 5 days: index 3 is level 3, index 4 level 4; city 1's
// boss day is level 9. Nine zombies on the field (maxEnemyExist 10): with
// the other eight alive, the boss comes when at most 11 are waiting, fewer
// than 20 in all.
TEST(ZombieBoss, OnlyTheFifthDayOfACityBringsItsBossWithHitPointsByCity) {
    struct Case {
        int zombie_level;
        int waitingAtRespawn;  // zombies waiting once the dead one is back
        bool boss;
        int hp;
    };
    // Levels 4 and 9 are the last of their five-day cities, while level 3 is one day short. Level
    // 4 appears twice to test the count: 8 alive and 12 waiting make 20, which is too many, and 8
    // with 11 make 19.
    const Case cases[] = {
        {3, 0, false, 0},
        {4, 12, false, 0},
        {4, 11, true, 12},
        {9, 5, true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zombie_level);
        ZombieDay day({.zombie_level = c.zombie_level, .amountEnemy = 40, .maxEnemyExist = 10});
        Corona& z = *day.zombies().at(0);
        day.player().isInvincible = true;
        // The returning zombie takes one from the queue, so one more is put in to leave the case's
        // number.
        day.gm().amountAIWait = c.waitingAtRespawn + 1;
        day.Kill(z);
        day.Step(2.2, 0.02);
        ASSERT_TRUE(z.gameObject()->activeSelf());
        EXPECT_EQ(z.isBoss, c.boss);
        EXPECT_EQ(FormZombieCity::haveBoss, c.boss);
        EXPECT_EQ(z.zombieType == ZombieType::Boss, c.boss);
        // The rest describes the boss, and `hp` has no meaning in the other cases.
        if (!c.boss) continue;
        EXPECT_EQ(z.Hp, c.hp);
        EXPECT_EQ(z.HpMax, c.hp);
        EXPECT_EQ(z.level, Corona::kBossLevel);
        EXPECT_EQ(z.namePlayer, "Boss");
        EXPECT_EQ(z.kill_Exp, day.gm().amountKill_NextAbility.at(1));
        EXPECT_FLOAT_EQ(z.Huge, day.gm().hugeBase + day.gm().hugeLevelUp * 6);
        const auto& head = z.characterModel->listSkinModel.at(1);
        ASSERT_TRUE(head.obj_3D);
        EXPECT_TRUE(head.obj_3D->gameObject()->activeSelf());
        EXPECT_EQ(z.indicator.get(), day.gui().listIndicator.at(Corona::kBossIndicator).get());

        // One boss a day, and it never comes back.
        Corona& other = *day.zombies().at(1);
        // Zombies are still waiting here, 11 or 5 of them. The other zombie's return proves the
        // queue still works, so the boss stays away because it was the boss.
        day.Kill(other);
        day.Kill(z);
        day.Step(2.2, 0.02);
        EXPECT_FALSE(other.isBoss);
        EXPECT_FALSE(z.gameObject()->activeSelf());
        EXPECT_TRUE(other.gameObject()->activeSelf());
    }
}

TEST(ZombieBite, ContactHurtsTheLivingPlayerAndTheBiteLastsOneSecond) {
    ZombieDay day({.maxEnemyExist = 2});
    Corona& z = *day.zombies().at(0);
    PlayerController& player = day.player();
    // Three points leave the player alive after a bite, so that later bites could still show.
    player.Hp = player.HpMax = 3;
    day.Place(z, 2);
    day.Frame(0.02);
    EXPECT_EQ(z.ani_Apply, Ani_State::Attack_Zombie);
    EXPECT_TRUE(Param(z, "IsBite"));
    EXPECT_NEAR(z.thisAgent->speed(), z.BiteSpeed(), 1e-5f);
    EXPECT_EQ(player.Hp, 3);  // 2 apart: not touching yet

    // Moved by hand, so contact is certain in the next frame and does not depend on how fast the
    // zombie closes in.
    z.transform()->SetPosition(player.transform()->position());
    day.Frame(0.02);
    EXPECT_EQ(player.Hp, 2);
    // A little over the one second that a bite lasts.
    day.Step(1.1, 0.02);
    EXPECT_FALSE(Param(z, "IsBite"));

    // A dead zombie brushing past bites nobody.
    z.transform()->SetPosition(player.transform()->position() + Vector3(30, 0, 0));
    day.Frame(0.02);
    day.Kill(z);
    day.Frame(0.02);
    z.transform()->SetPosition(player.transform()->position());
    day.Frame(0.02);
    // Unchanged since the first contact, so neither the 1.1 s after it nor the dead zombie cost a
    // point.
    EXPECT_EQ(player.Hp, 2);
}

}  // namespace
