/*
 * Checks how the node table picks start points, AI routes and respawn points in the arena and in
 * Zombie City. Each test loads a world, since the AllNodes instance and its node lists come from
 * the scene. The picks are partly random, so the tests draw many times and check what holds for
 * each draw, or how many different points turn up.
 */
#include <gtest/gtest.h>

#include <set>

#include "MatchWorld.h"
#include "match/AllNodes.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/GameSave.h"
#include "platform/engine/GameObject.h"
#include "screens/GUIManager.h"

namespace {

TEST(AllNodes, TheFirstTwoMatchesStartInGroupZero) {
    MatchWorld world;
    AllNodes& nodes = *AllNodes::Instance;
    for (int playTime : {0, 1}) {
        world.save().playTime = playTime;
        // Repeated because a random group could be group zero once by luck.
        for (int i = 0; i < 10; ++i) {
            auto starts = nodes.getNode_StartGame(false);
            EXPECT_EQ(starts[0].get(), nodes.nodes_Player[0].node_Player.get());
            // The player's point comes first and the group's zombie points follow, hence the + 1.
            EXPECT_EQ(starts.size(), nodes.nodes_Player[0].node_Zombie.size() + 1);
        }
    }
    world.save().playTime = 2;
    std::set<Transform*> players;
    for (int i = 0; i < 40; ++i) players.insert(nodes.getNode_StartGame(false)[0].get());
    // From the third match on the group is drawn, so forty draws should not all give the same
    // point.
    EXPECT_GT(players.size(), 1u);
}

TEST(AllNodes, TheSameFighterAlwaysGetsTheSameRoute) {
    MatchWorld world;
    AllNodes& nodes = *AllNodes::Instance;
    auto a = nodes.getIDNodeMoveAI(3);
    auto b = nodes.getIDNodeMoveAI(3);
    auto c = nodes.getIDNodeMoveAI(4);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    std::set<int> all(a.begin(), a.end());
    // The set drops duplicates, so equal sizes mean the route visits every AI node.
    EXPECT_EQ(all.size(), nodes.nodes_MoveAI.size());
    // The shared list holds the route built last, here fighter 4's, so a caller that needs an
    // earlier one must keep the returned copy.
    EXPECT_EQ(nodes.listIDNodeAI, c);
}

TEST(AllNodes, TheFarthestRuleNeverRepeatsTheLastPointUnlessItMust) {
    MatchWorld world;
    AllNodes& nodes = *AllNodes::Instance;
    world.player().Hp = 1;
    // Null matches no point, so the first draw passes and each later one is compared with the draw
    // before it.
    Transform* last = nullptr;
    for (int i = 0; i < 10; ++i) {
        Transform* point = nodes.getNodeReborn(1);
        EXPECT_NE(point, last);
        last = point;
    }
    // Only one point, standing on the only fighter: g is 0, so the draw is
    // uniform and may repeat.
    std::vector<Ref<Transform>> one{nodes.nodes_StartGame[0]};
    world.player().transform()->SetPosition(one[0]->position());
    std::vector<Ref<CharacterBase>> fighters{&world.player()};
    EXPECT_EQ(nodes.GetMinDistance(true, 11, fighters, one, true), one[0].get());
    EXPECT_EQ(nodes.GetMinDistance(true, 11, fighters, one, true), one[0].get());
}

TEST(AllNodes, TheBandRuleFallsBackToAnyPoint) {
    MatchWorld world("FormZombieCity", 2);
    AllNodes& nodes = *AllNodes::Instance;
    world.player().Hp = 1;
    std::vector<Ref<CharacterBase>> player{&world.player()};
    // Far from everything: no point lies within 20..50, any may come back.
    world.player().transform()->SetPosition({1000, 0, 1000});
    std::set<Transform*> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(nodes.GetMinDistance(false, 20, player, nodes.nodes_StartGame, false));
    // A fallback to one fixed point would leave a single entry here.
    EXPECT_GT(seen.size(), 5u);
    // In the middle of the district every answer is inside the band.
    world.player().transform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 30; ++i) {
        // The player stands at the origin, so the distance to zero is the distance to the player.
        float d = Vector3::Distance(nodes.getNodeReborn_ZombieCity(1)->position(), Vector3::zero());
        EXPECT_GT(d, 20.0f);
        EXPECT_LT(d, 50.0f);
    }
}

}  // namespace
