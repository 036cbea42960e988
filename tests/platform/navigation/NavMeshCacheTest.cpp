/*
 * Checks when NavigationWorld::Rebuild builds a mesh and when it takes one from NavMeshCache, by
 * the difference in the running count NavMesh::builds(). Yard lays out a small scene and Walkable
 * probes the result, so a mesh of the wrong layout shows up as well as a wrong count. The last
 * test uses a small cache of its own and calls Find and Keep directly.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshInput.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"

namespace {

GameObject* Box(Vector3 center, Vector3 size, int layer) {
    GameObject* go = GameObject::Create("box");
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// A 40 x 40 ground with a 16 x 2 building across its middle.
GameObject* Yard() {
    Box({0, -0.5f, 0}, {40, 1, 40}, NavMeshInput::groundLayer);
    // Centred at y = 3 and 6 high, the building stands on the ground's top at y = 0 and covers z
    // from -1 to 1. It is returned so that a test can move it.
    return Box({0, 3, 0}, {16, 6, 2}, 13);
}

bool Walkable(Vector3 p) {
    return NavigationWorld::Find()->NearestPoint(p, 0.1f).has_value();
}

class NavMeshCaching : public testing::Test {
  protected:
    // The shared cache outlives a TestWorld. A mesh left by an earlier test would turn an expected
    // build into a hit and spoil the counts.
    void SetUp() override { NavMeshCache::Shared().Clear(); }
    void TearDown() override { NavMeshCache::Shared().Clear(); }
};

TEST_F(NavMeshCaching, TheSameLayoutLoadedAgainTakesTheMeshBuiltTheFirstTime) {
    const uint64_t before = NavMesh::builds();
    Vector3 corners[2];
    int polygons[2];
    for (int load = 0; load < 2; ++load) {
        // A new world for each pass: the match must come from the layout, not from the same
        // objects.
        TestWorld world;
        Yard();
        NavigationWorld& nav = *NavigationWorld::Find();
        ASSERT_TRUE(nav.Rebuild());
        ASSERT_TRUE(nav.mesh().NextCorner({0, 0, -6}, {0, 0, 6}, corners[load]));
        polygons[load] = nav.mesh().polygonCount();
        EXPECT_FALSE(Walkable({0, 0, 0}));  // inside the building
        EXPECT_TRUE(Walkable({0, 0, -6}));
    }
    EXPECT_EQ(NavMesh::builds() - before, 1u);
    EXPECT_EQ(polygons[0], polygons[1]);
    EXPECT_EQ(corners[0], corners[1]);
}

TEST_F(NavMeshCaching, AChangedLayoutIsBuiltAfreshAndNeverGetsAnotherLayoutsMesh) {
    TestWorld world;
    GameObject* building = Yard();
    NavigationWorld& nav = *NavigationWorld::Find();
    ASSERT_TRUE(nav.Rebuild());
    const uint64_t before = NavMesh::builds();

    building->transform()->SetPosition({0, 3, 10});  // moved across the yard
    ASSERT_TRUE(nav.Rebuild());
    EXPECT_TRUE(Walkable({0, 0, 0}));
    EXPECT_FALSE(Walkable({0, 0, 10}));
    // Moved to z = 10, the building covers 9 to 11, which leaves 12.5 free. At a depth of 6 it
    // covers 7 to 13, and the same point is blocked.
    EXPECT_TRUE(Walkable({0, 0, 12.5f}));

    building->GetComponent<BoxCollider>()->SetSize({16, 6, 6});  // deeper, on the same spot
    ASSERT_TRUE(nav.Rebuild());
    EXPECT_FALSE(Walkable({0, 0, 12.5f}));
    EXPECT_EQ(NavMesh::builds() - before, 2u);

    building->transform()->SetPosition({0, 3, 0});  // the first layout again, from the cache
    building->GetComponent<BoxCollider>()->SetSize({16, 6, 2});
    ASSERT_TRUE(nav.Rebuild());
    EXPECT_FALSE(Walkable({0, 0, 0}));
    EXPECT_TRUE(Walkable({0, 0, 10}));
    EXPECT_EQ(NavMesh::builds() - before, 2u);
}

TEST_F(NavMeshCaching, TheCacheKeepsOnlyTheLayoutsUsedLast) {
    TestWorld world;
    GameObject* building = Yard();
    NavMeshInput first = NavMeshInput::FromScene(Engine::Current());
    building->transform()->SetPosition({0, 3, 10});
    NavMeshInput second = NavMeshInput::FromScene(Engine::Current());
    NavMesh::Settings settings;
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(first, settings));

    // Room for one layout, so keeping the second pushes out the first.
    NavMeshCache cache(1);
    EXPECT_EQ(cache.Find(first, settings), nullptr);
    cache.Keep(first, settings, mesh.data());
    EXPECT_EQ(cache.Find(first, settings), mesh.data());
    EXPECT_EQ(cache.Find(second, settings), nullptr);
    NavMesh::Settings wider = settings;
    // The settings are part of the key: the same layout with another radius is not found.
    wider.agentRadius = 0.6f;
    EXPECT_EQ(cache.Find(first, wider), nullptr);
    cache.Keep(second, settings, mesh.data());
    EXPECT_EQ(cache.Find(first, settings), nullptr);
}

}  // namespace
