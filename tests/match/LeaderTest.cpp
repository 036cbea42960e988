/*
 * Runs computer-controlled opponents in a live match and checks what they decide: when they
 * attack, how a throw unfolds, and what happens when they or the player die. A test builds its own
 * LiveMatch, changes the loaded content through the tune callback or sets a Leader's fields by
 * hand, then lets time pass. Step and Frame advance the whole world, while CountDownTimers
 * followed by DecideLive moves one opponent alone, which lets a test stop just before or after a
 * timer ends. The content tables are shared by the whole process, but every new world loads them
 * again before tune runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "LiveMatch.h"
#include "match/AllNodes.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"

namespace {

TEST(Leader, AnOpponentWhoseTargetStaysOutOfRangeNeverAttacks) {
    // A reach shorter than any distance between two fighters.
    LiveMatch world(1, 0, [] {
        // The content is changed before the scene loads, so the opponent is set up with the
        // shortened weapons already in place.
        for (auto& w : GameContent::instance().listWeapon) w.damageTemplate.lifeTime = 1e-4f;
    });
    Leader& l = world.opponent();
    bool attacked = false, ran = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.Frame();
        attacked |= l.charState == Char_State::Attack;
        ran |= l.ani == Ani_State::Free_Run;
        // Checked on each of the 1200 frames, so a brief slip into another state can't pass
        // between samples; the assert ends the test at the first one and prints it.
        ASSERT_TRUE(l.ani == Ani_State::Free_Run || l.ani == Ani_State::Free_Idle)
            << ToString(l.ani);
    }
    EXPECT_FALSE(attacked);
    EXPECT_TRUE(ran);
}

TEST(Leader, AHiddenWeaponOrAThrowUnderWayBlocksTheAttack) {
    // The last row is the control: each of the first two differs from it in one flag, so that flag
    // alone explains the refusal.
    struct Case {
        bool weaponShown, autoAttack, attacks;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        LiveMatch world;
        Leader& l = world.opponent();
        l.characterModel->weapon->SetActive(c.weaponShown);
        l.isAutoAttack = c.autoAttack;
        l.ani = l.ani_Apply = Ani_State::Free_Run;
        l.charState = Char_State::Free;
        l.timeDelay = 1;
        world.Aim(l, 1);
        l.DecideLive();
        EXPECT_EQ(l.charState == Char_State::Attack, c.attacks)
            << c.weaponShown << c.autoAttack << " " << ToString(l.ani);
        EXPECT_EQ(l.ani, c.attacks ? Ani_State::Attack_RunToEnemy : Ani_State::Free_Run);
    }
}

TEST(Leader, AThrowLaunchesAfterItsWindUpAndBlocksTheNextUntilTheWeaponIsBack) {
    LiveMatch world;
    Leader& l = world.opponent();
    l.charState = Char_State::Attack;
    l.ani = l.ani_Apply = Ani_State::Attack_IdleStartAutoAttack;
    l.timeDelay = 5;
    world.Aim(l, 1);
    l.DecideLive();
    ASSERT_EQ(l.ani, Ani_State::Attack_Attack);
    EXPECT_TRUE(l.isAutoAttack);
    EXPECT_FLOAT_EQ(l.timeDelay_LaunchAttack, 0.23f);
    // DecideLive sees time pass only through CountDownTimers, so each step needs both, in this
    // order. 0.22 of the 0.23 wind-up leaves 0.01 and the weapon stays in hand; 0.02 more passes
    // the end and launches it.
    l.CountDownTimers(0.22f);
    l.DecideLive();
    EXPECT_TRUE(l.characterModel->weapon->activeSelf());  // still winding up
    l.CountDownTimers(0.02f);
    l.DecideLive();
    EXPECT_FALSE(l.characterModel->weapon->activeSelf());  // thrown
    // The recovery starts in full at the launch: the 0.01 by which the wind-up was overrun is not
    // taken off.
    EXPECT_FLOAT_EQ(l.timeDelay_AfterAttack, 0.26f);
    // Counting down exactly the recovery time is enough, so a timer at zero counts as finished.
    l.CountDownTimers(0.26f);
    l.DecideLive();
    // Recovered, the weapon not yet back: it waits in the attack window.
    EXPECT_EQ(l.ani, Ani_State::Attack_IdleWaitAttack);
    EXPECT_EQ(l.ani_Apply, Ani_State::Attack_IdleWaitAttack);
}

// A throw to the side turns the body alone; once running, the body swings
// back in line with the root, which the agent turns along its path.
TEST(Leader, ARunningBodyLinesUpWithItsRootAfterASidewaysThrow) {
    LiveMatch world;
    Leader& l = world.opponent();
    // Only the body's local rotation changes, which leaves the root's heading as it was and starts
    // the two far outside the 2 degrees allowed below.
    l.tran_Rotate->SetLocalRotation(Quaternion::Euler(0, 100, 0));
    l.charState = Char_State::Free;
    l.ani = Ani_State::Free_Run;
    l.ReloadAnimation();
    l.timeDelay = 10;
    world.Step(0.25);
    int running = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frame();
        // Alignment is promised only while running; in other states the body may turn apart from
        // the root.
        if (l.ani != Ani_State::Free_Run) continue;
        ++running;
        float off = Vector3::Angle(l.tran_Rotate->forward(), l.transform()->forward());
        EXPECT_LT(off, 2.0f) << "frame " << frame;
    }
    // Keeps the test from passing on skipped frames: more than half of the 60 must have been
    // measured.
    EXPECT_GT(running, 30);
}

TEST(Leader, TheDelayBeforeAnAttackKeepsWhateverTimerThePreviousStateLeft) {
    for (float left : {0.5f, 0.0f}) {
        LiveMatch world(1, 0, [] {
            for (auto& ai : GameContent::instance().listDataAI) {
                // Rules out running at the enemy, so a target in range leads from idle into the
                // delay state.
                ai.rate_MoveToEnemy = 0;
                ai.isMoveRangeAttack = false;
            }
        });
        Leader& l = world.opponent();
        l.charState = Char_State::Free;
        l.ani = l.ani_Apply = Ani_State::Free_Idle;
        l.timeDelay = left;
        world.Aim(l, 1);
        l.DecideLive();
        ASSERT_EQ(l.ani, Ani_State::Attack_IdleDelayAttack);
        EXPECT_FLOAT_EQ(l.timeDelay, left);
        // With 0.5 left, a second decision changes nothing until the timer is counted down; with 0
        // the very next decision moves on.
        if (left > 0) {
            l.DecideLive();
            EXPECT_EQ(l.ani, Ani_State::Attack_IdleDelayAttack);
            l.CountDownTimers(left);
        }
        l.DecideLive();
        EXPECT_EQ(l.ani, Ani_State::Attack_IdleStartAutoAttack) << left;
    }
}

TEST(Leader, ARangeSkinDrawnAtSetUpLengthensTheReachOfTheFirstLife) {
    // Every skin but the plain one a Range skin of its own index in percent.
    LiveMatch world(6, 0, [] {
        auto& skins = GameContent::instance().listCharSkin;
        // Skin 0 keeps its own property. Skin 12, say, gets the value 12 and must give a range of
        // 0.12, so a bonus read from the wrong skin shows up.
        for (size_t i = 1; i < skins.size(); ++i) {
            skins[i].property = Property_CharSkin::Range;
            skins[i].valueProperty = static_cast<int32_t>(i);
        }
    });
    int dressed = 0;
    for (size_t k = 1; k <= 6; ++k) {
        Leader& l = world.opponent(k);
        dressed += l.idCharSkin != 0;
        EXPECT_FLOAT_EQ(l.range_CharSkin, static_cast<float>(l.idCharSkin) * 0.01f) << k;
    }
    // Skins are drawn, so without this the test could pass with all six opponents in the plain
    // skin.
    ASSERT_GT(dressed, 0);
}

// g of a respawn point: its distance to the nearest living fighter.
Vector3 FarthestStartPoint(GUIManager& gui, AllNodes& nodes) {
    float best = 0;
    Vector3 at;
    for (size_t i = 0; i < nodes.nodes_StartGame.size(); ++i) {
        // The point used by the last respawn is not a candidate.
        if (static_cast<int>(i) == nodes.idNodeRebornLast) continue;
        Vector3 p = nodes.nodes_StartGame[i]->position();
        float g = std::numeric_limits<float>::infinity();
        // Fighters with no Hp are ignored, except the first in the list, the player, who counts
        // even when dead. Distances of 12, 5 and 30 give g = 5.
        for (auto& f : gui.listAllChar)
            if (f->Hp > 0 || f == gui.listAllChar[0])
                g = std::min(g, Vector3::Distance(p, f->transform()->position()));
        // The strict comparison keeps the earlier of two equal points and rejects a point with a
        // fighter exactly on it.
        if (g > best) {
            best = g;
            at = p;
        }
    }
    return at;
}

TEST(Leader, ADeadOpponentComesBackAtTheFarthestPointWhileOthersWait) {
    LiveMatch world(3, 4);
    ASSERT_EQ(world.gm().amountAIWait, 4);
    Leader& l = world.opponent(1);
    // Switched off, so that they don't move away from the positions the expected point is worked
    // out from.
    for (size_t k = 2; k <= 3; ++k) world.opponent(k).gameObject()->SetActive(false);
    l.Hp = 0;
    // Must come after Hp is zeroed, so the dead opponent doesn't count as a neighbour, and before
    // the step, which may change the last-used point.
    Vector3 expected = FarthestStartPoint(world.gui(), *AllNodes::Instance);
    world.Step(0.1);
    EXPECT_EQ(l.ani, Ani_State::Dead_Dead);
    EXPECT_TRUE(l.isCanReborn);
    // The place in the queue is taken at death, from 4 to 3, ahead of the respawn itself.
    EXPECT_EQ(world.gm().amountAIWait, 3);
    EXPECT_EQ(l.idTopPlayer, 3);
    world.Step(1.0);
    EXPECT_EQ(l.Hp, l.HpMax);
    EXPECT_EQ(l.isRebornCount, 1);
    EXPECT_FALSE(l.isCanReborn);
    EXPECT_TRUE(l.myCollider->enabled());
    Vector3 at = l.tran_Reborn->position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
    EXPECT_EQ(l.gameObject()->name(), "Leader_3_" + l.namePlayer);
}

// The death sounds played since the mixer's log was cleared, by clip name.
std::vector<std::string> DeathPlays() {
    std::vector<std::string> names;
    for (const auto& p : AudioSystem::Current()->mixer().plays())
        if (p.clip.rfind("die_", 0) == 0) names.push_back(p.clip);
    return names;
}

TEST(Leader, AFallingOpponentPlaysAClipDrawnFromTheOpponentsDeathSounds) {
    for (bool sound : {true, false}) {
        LiveMatch world(4, 0);
        world.save().isSound = sound;
        const auto& list = world.gui().list_audio_DieAI;
        ASSERT_EQ(list.size(), 2u);
        // Drops whatever was played while the match was being set up.
        AudioSystem::Current()->mixer().ClearPlays();
        for (size_t k = 1; k <= 4; ++k) world.opponent(k).Hp = 0;
        world.Step(0.1);
        std::vector<std::string> plays = DeathPlays();
        if (!sound) {
            EXPECT_TRUE(plays.empty());
            continue;
        }
        // An assert, because the loop below indexes plays by opponent, with opponent 1 at entry 0.
        ASSERT_EQ(plays.size(), 4u);
        for (size_t k = 1; k <= 4; ++k) {
            const auto& clip = world.opponent(k).audio_Die->clip;
            EXPECT_NE(std::find(list.begin(), list.end(), clip), list.end()) << k;
            EXPECT_TRUE(plays[k - 1] == "die_ai_1" || plays[k - 1] == "die_ai_2") << plays[k - 1];
        }
    }
}

TEST(Leader, ADeadOpponentWithNoneWaitingDisappears) {
    LiveMatch world(2, 0);
    Leader& l = world.opponent(1);
    l.Hp = 0;
    world.Step(0.5);
    EXPECT_TRUE(l.gameObject()->activeSelf());
    EXPECT_TRUE(l.obj_Die->activeSelf());
    EXPECT_FALSE(l.characterModel->gameObject()->activeSelf());
    // A body lies there in the fighter's dead look.
    auto lying = l.obj_Die->GetComponentsInChildren<SkinnedMeshRenderer>();
    // One renderer with the very same material object is enough; others under the body may wear
    // something else.
    EXPECT_TRUE(std::any_of(lying.begin(), lying.end(), [&](SkinnedMeshRenderer* r) {
        return r->sharedMaterial() == l.characterModel->body;
    }));
    // Together the two steps place the disappearance between 0.5 and 1.1 seconds after death.
    world.Step(0.6);
    EXPECT_FALSE(l.gameObject()->activeSelf());
    EXPECT_EQ(l.isRebornCount, 0);
}

TEST(Leader, TheLastOpponentWinsWhenThePlayerDies) {
    LiveMatch world(1, 0);
    world.Step(0.1);
    ASSERT_EQ(world.gui().amountAILeft, 1);
    world.player().Hp = 0;
    // Ends the match directly, since a player's death in this mode otherwise leads to the revive
    // offer first.
    world.gm().StopGameByPlayerDead();
    world.Step(0.1);
    Leader& l = world.opponent();
    EXPECT_EQ(l.ani, Ani_State::Win);
    EXPECT_EQ(l.charState, Char_State::OutGame);
    EXPECT_TRUE(l.animator->GetBool("IsWin"));
}

TEST(Leader, AnUnknownStateIsLoggedAndLeavesTheAnimationAlone) {
    LiveMatch world;
    Leader& l = world.opponent();
    l.ani = Ani_State::Free_Idle;
    // Sets a known parameter first, so the last check can tell that the unknown state cleared
    // nothing.
    l.ReloadAnimation();
    LogCapture log;
    l.ani = Ani_State::Dance;
    l.ReloadAnimation();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lỗi animationState LeaderDance"));
    EXPECT_TRUE(l.animator->GetBool("IsIdle"));
}

}  // namespace
