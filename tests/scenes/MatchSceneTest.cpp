/*
 * Checks match scenes as they stand once built, by loading the same layout file a second time and
 * comparing it with the world. MatchWorld builds the named scene in its constructor, so the tests
 * look at the result without stepping it. They reach the scene through AllNodes::Instance, the
 * GUIManager and lookups by name or tag.
 */
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "match/AllNodes.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/SceneLayers.h"
#include "persistence/SceneLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSystem.h"
#include "presentation/ClearViewer.h"
#include "presentation/TransparentBuilding.h"
#include "screens/GUIManager.h"

namespace {

TEST(MatchScene, EachSceneBuildsItsNodesCityAndPlayerFromItsLayout) {
    for (const char* name :
         {"FormGamePlay_0", "FormGamePlay_1", "FormGamePlay_2", "FormZombieCity", "FormTutorial"}) {
        MatchWorld world(name);
        SceneLayout layout;
        std::string error;
        ASSERT_TRUE(SceneLayout::Load(ARENA_CONTENT_DIR, name, layout, error)) << error;
        AllNodes& nodes = *AllNodes::Instance;
        EXPECT_EQ(nodes.nodes_MoveAI.size(), layout.nodesMoveAI.size()) << name;
        EXPECT_EQ(nodes.nodes_StartGame.size(), layout.nodesStartGame.size()) << name;
        // Fatal, because the next line takes element 0 of both lists.
        ASSERT_EQ(nodes.nodes_Player.size(), layout.startGroups.size()) << name;
        EXPECT_EQ(nodes.nodes_Player[0].node_Zombie.size(), layout.startGroups[0].zombies.size())
            << name;
        EXPECT_EQ(world.player().gameObject()->tag(), "Player");
        EXPECT_EQ(world.gui().listEnergy.size(), layout.energy.size()) << name;
        // A ray straight down onto the first building hits it on the building layer.
        const auto& b = layout.buildings.front();
        // The ray starts 50 units above the building's centre and is 100 long, so it passes
        // through the centre. The mask 1 << BuildingLayer keeps colliders on other layers from
        // taking the hit.
        auto hit = Physics::Raycast(b.center + Vector3(0, 50, 0), Vector3::down(), 100,
                                    1 << BuildingLayer);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->gameObject()->name(), b.name);
    }
}

// Runs that draw nothing leave the fading out; a window keeps it.
TEST(MatchScene, BuildingsFadeOnlyWhereTheRunFadesThem) {
    for (bool fades : {true, false}) {
        // The flag goes in through the callback, as the checks below look at the world right after
        // construction and setting it later would come too late.
        MatchWorld world("FormGamePlay_2", 1, 7,
                         [fades] { RenderSystem::Current()->fadesBuildings = fades; });
        SceneLayout layout;
        std::string error;
        ASSERT_TRUE(SceneLayout::Load(ARENA_CONTENT_DIR, "FormGamePlay_2", layout, error)) << error;
        int volumes = 0, seeThrough = 0;
        for (const auto& b : layout.buildings) {
            GameObject* building = GameObject::Find(b.name);
            ASSERT_NE(building, nullptr) << b.name;
            volumes += building->GetComponentInChildren<TransparentBuilding>() != nullptr;
            seeThrough += b.seeThrough;
        }
        // With no see-through building in the layout, the fading run would compare 0 with 0 and
        // prove nothing.
        ASSERT_GT(seeThrough, 0);
        EXPECT_EQ(volumes, fades ? seeThrough : 0);
        GameObject* camera = GameObject::FindWithTag("MainCamera");
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->GetComponent<ClearViewer>() != nullptr, fades);
    }
}

TEST(MatchScene, TheTutorialCourseHasItsStillOpponentsAndZones) {
    MatchWorld world("FormTutorial", -1);
    auto& fighters = world.gui().listAllChar;
    ASSERT_EQ(fighters.size(), 4u);
    // Entry 0 is left out; entries 1 to 3 must carry their own place in the list as idChar.
    for (size_t i = 1; i < fighters.size(); ++i) {
        EXPECT_EQ(fighters[i]->idChar, static_cast<int>(i));
        EXPECT_GT(fighters[i]->Hp, 0);
        EXPECT_TRUE(fighters[i]->leader);
    }
    EXPECT_NE(GameObject::Find("EndTut_0"), nullptr);
    EXPECT_NE(GameObject::Find("EndTut_1"), nullptr);
    EXPECT_NE(GameObject::Find("obj_Arrow_0"), nullptr);
}

}  // namespace
