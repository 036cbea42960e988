/*
 * Runs a live match in small steps and checks what the fighters, pickups and survival rules make
 * of it. Each test builds its own LiveMatch, puts fighters at known places, then either recomputes
 * the nearest targets directly or lets time pass with Frame and Step. Results are read back from
 * the fighters, the GameManager and the GUIManager, which share the counts and the pickup list, so
 * the order of placing, stepping and reading matters.
 */
#include <gtest/gtest.h>

#include "LiveMatch.h"
#include "match/Energy.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/Leader.h"
#include "match/OnlineManager.h"
#include "match/PlayerController.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/Hover.h"
#include "screens/GUIManager.h"

namespace {

TEST(NearestEnemy, EqualDistancesKeepTheEarlierFighterAndTheDeadAreNoTarget) {
    LiveMatch world(3);
    world.Place(world.player(), {0, 0, 0});
    world.Place(world.fighter(1), {5, 0, 0});
    world.Place(world.fighter(2), {-5, 0, 0});
    world.Place(world.fighter(3), {0, 0, 3});
    // At distance 3 this fighter would be the player's nearest if it lived. With Hp 0 it drops out
    // and leaves two rivals tied at 5, where the one earlier in the list is kept.
    world.fighter(3).Hp = 0;
    world.gm().ReloadAll_CharMinDistance();
    EXPECT_EQ(world.player().charMinDistance.get(), &world.fighter(1));
    EXPECT_FLOAT_EQ(world.player().minDistance, 5);
    // Every living fighter is a candidate, the player included; the dead
    // still get a target.
    EXPECT_EQ(world.fighter(3).charMinDistance.get(), &world.player());
    // From x = -5 the player is 5 away and fighter 1 is 10 away.
    EXPECT_EQ(world.fighter(2).charMinDistance.get(), &world.player());
}

TEST(NearestEnemy, OnlyShownPickupsCount) {
    LiveMatch world(1);
    auto& pickups = world.gui().listEnergy;
    ASSERT_GE(pickups.size(), 2u);
    world.Place(world.player(), {0, 0, 0});
    pickups[0]->transform()->SetPosition({2, 0, 0});
    pickups[1]->transform()->SetPosition({4, 0, 0});
    // Hiding the 3D object is enough to take a pickup out of the search; it keeps its position.
    // The one at distance 2 is skipped and index 1 at distance 4 wins.
    pickups[0]->obj_3D->SetActive(false);
    world.gm().ReloadAll_CharMinDistance();
    EXPECT_EQ(world.player().idMinDistance_Energy, 1);
    EXPECT_FLOAT_EQ(world.player().minDistance_Energy, 4);
    for (auto& e : pickups) e->obj_3D->SetActive(false);
    world.gm().ReloadAll_CharMinDistance();
    // With no pickup shown both fields fall back to -1, so the index must be checked before it is
    // used on the list.
    EXPECT_EQ(world.player().idMinDistance_Energy, -1);
    EXPECT_FLOAT_EQ(world.player().minDistance_Energy, -1);
}

TEST(EnergyPickup, ATouchTakesItChargedOrNotAndItReturnsAtTheNextNode) {
    for (int charge : {0, 1}) {
        LiveMatch world(1);
        Energy& pickup = *world.gui().listEnergy[0];
        // The player: it stays where it is put, where an opponent would roam
        // over the other pickups.
        CharacterBase& taker = world.player();
        taker.energy = charge;
        world.Place(taker, pickup.transform()->position());
        world.Frame(0.02);
        // Charge does not stack: a taker at 0 goes to 1, and one already at 1 stays at 1 but still
        // uses up the pickup.
        EXPECT_EQ(taker.energy, 1);
        EXPECT_FALSE(pickup.IsShown());
        EXPECT_FALSE(pickup.collider->enabled());
        // Read after the touch and before the wait, because the return is what moves the cursor
        // on.
        int cursor = world.gui().idNode_Energy;
        // The taker steps 5 away so that it no longer stands on the spot where it took the pickup.
        world.Place(taker, pickup.transform()->position() + Vector3(0, 0, 5));
        world.Step(5.0);
        EXPECT_TRUE(pickup.IsShown());
        EXPECT_TRUE(pickup.collider->enabled());
        // The cursor wraps at the end of the node list: with 4 nodes, 3 is followed by 0.
        int next = (cursor + 1) % static_cast<int>(world.gui().listIDNode_Energy.size());
        EXPECT_EQ(world.gui().idNode_Energy, next);
    }
}

// Renderers of the pickup that would be drawn, with a mesh to draw.
int DrawnParts(Energy& pickup) {
    int n = 0;
    // Each renderer adds 0 or 1. The mesh pointer is tested before its vertices are read, so a
    // renderer without a mesh counts as 0.
    for (MeshRenderer* r : pickup.gameObject()->GetComponentsInChildren<MeshRenderer>())
        n += r->isActiveAndEnabled() && r->drawnMesh() && !r->drawnMesh()->vertices.empty();
    return n;
}

TEST(EnergyPickup, ShowsALookUntilTakenThatStandsStillHeadless) {
    LiveMatch world(1);
    Energy& pickup = *world.gui().listEnergy[0];
    // Without something drawn at the start, the zero at the end would prove nothing.
    ASSERT_GT(DrawnParts(pickup), 0);
    // Its motion is for the eye only: without a screen nothing moves per frame.
    auto* hover = pickup.GetComponentInChildren<Hover>(true);
    ASSERT_TRUE(hover);
    EXPECT_FALSE(hover->enabled());
    Vector3 at = hover->transform()->localPosition();
    world.Step(1.0);
    EXPECT_EQ(hover->transform()->localPosition(), at);
    // An opponent takes it this time, so pickups are not reserved for the player.
    world.Place(world.fighter(1), pickup.transform()->position());
    world.Frame(0.02);
    EXPECT_EQ(DrawnParts(pickup), 0);
}

TEST(SurvivalStep, TheLastDeathWinsAtTheNextStep) {
    LiveMatch world(1);
    world.Frame(0.02);
    Leader& last = *world.fighter(1).leader;
    last.ReceiveDamage(&world.player(), 1);
    ASSERT_EQ(last.Hp, 0);
    // The killing blow itself does not end the match; the end is decided in the following step.
    EXPECT_FALSE(world.gm().isGameEnded);
    world.Frame(0.02);
    EXPECT_TRUE(world.gm().isGameEnded);
    EXPECT_EQ(world.gui().amountAILeft, 0);
    EXPECT_TRUE(last.gameObject()->activeSelf());
    // The kill is credited to the attacker passed to ReceiveDamage.
    EXPECT_EQ(world.player().kill_Exp, 1);
}

TEST(SurvivalStep, TheRecountIncludesTheDeadAboutToComeBackAndTheWaiting) {
    LiveMatch world(2, 5);
    auto* alive = GameObject::Create("txt_alive")->AddComponent<Text>();
    world.gui().GetComponent<OnlineManager>()->txt_alive = alive;
    world.fighter(1).Hp = 0;
    world.Frame(0.02);  // it enters its death, taking one of the waiting
    // The next opponent's recount in the same step counts it already.
    EXPECT_EQ(world.gm().amountAIAlive, 2);
    world.Frame(0.02);
    EXPECT_EQ(world.gm().amountAIWait, 4);
    EXPECT_EQ(world.gm().amountAIAlive, 2);
    // Two on the field plus four still waiting make 6; the text adds the player and shows 7.
    EXPECT_EQ(world.gui().amountAILeft, 6);
    EXPECT_EQ(alive->text, "现存: 7");  // the player counted
}

}  // namespace
