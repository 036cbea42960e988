#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "presentation/CityLook.h"
#include "presentation/ClearViewer.h"
#include "presentation/SeeThroughMaterial.h"
#include "presentation/TransparentBuilding.h"

namespace {

constexpr Vector3 kSize{4, 6, 4};

// A building as the city builds it: a solid block on the building layer with
// its look (walls and roof) underneath.
GameObject* Building(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    GameObject* b = GameObject::Create(name, parent);
    b->SetLayer(13);
    // The block's position is its centre, so it is raised by half its height: at y 0 the centre
    // goes to 3 and the base rests on the ground.
    b->transform()->SetPosition(at + Vector3(0, kSize.y / 2, 0));
    b->AddComponent<BoxCollider>()->SetSize(kSize);
    CityLook::Building(b->transform(), kSize, Color::white(), Color(0.6f, 0.3f, 0.2f, 1));
    return b;
}

MeshRenderer* Look(GameObject* b) {
    return b->GetComponentInChildren<MeshRenderer>();
}

// The named settings of each mode, as the device and the renderer read them.
bool InMode(const Material& m, bool faded) {
    const bool blend = m.IsKeywordEnabled("_ALPHABLEND_ON");
    return m.GetFloat("_Mode") == (faded ? 2 : 0) &&
           m.GetInt("_SrcBlend") == (faded ? 5 : 1) && m.GetInt("_DstBlend") == (faded ? 10 : 0) &&
           m.GetInt("_ZWrite") == (faded ? 0 : 1) && m.zWrite() == !faded && blend == faded &&
           !m.IsKeywordEnabled("_ALPHATEST_ON") && !m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON") &&
           m.renderQueue() == (faded ? 3000 : Material::kDefaultQueue) &&
           m.color().a == (faded ? 0.4f : 1.0f);
}

bool Faded(GameObject* b) {
    for (const auto& m : Look(b)->sharedMaterials())
        if (!InMode(*m, true)) return false;
    return true;
}

// A block that never faded has no mode set yet: it counts by what it draws.
bool Opaque(GameObject* b) {
    for (const auto& m : Look(b)->sharedMaterials()) {
        if (m->isTransparent() || !m->zWrite() || m->color().a != 1.0f) return false;
        if (m->HasProperty("_Mode") && !InMode(*m, false)) return false;
    }
    return true;
}

TEST(ClearViewer, FadesTheBuildingInViewAndRestoresTheOneItLeaves) {
    TestWorld world;
    GameObject* west = Building("West", {-10, 0, 10});
    GameObject* east = Building("East", {10, 0, 10});
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<ClearViewer>();
    // The eye looks along +z from height 3. The blocks span x -12 to -8 and 8 to 12, so x -10 and
    // 10 each face one of them and x 0 passes between.
    auto lookAt = [&](float x) {
        eye->transform()->SetPosition({x, 3, 0});
        world.Step(0.04);
    };

    lookAt(-10);
    EXPECT_TRUE(Faded(west));
    EXPECT_TRUE(Opaque(east));
    const Color roof = Look(west)->sharedMaterials()[1]->color();
    EXPECT_FLOAT_EQ(roof.r, 0.6f) << "fading keeps the roof's colour";

    lookAt(10);  // straight from one onto the other: both change in one step
    EXPECT_TRUE(Opaque(west));
    EXPECT_TRUE(Faded(east));

    lookAt(0);  // nothing in view
    EXPECT_TRUE(Opaque(west));
    EXPECT_TRUE(Opaque(east));
    // The viewer's list must be empty again once no building is faded.
    EXPECT_TRUE(eye->GetComponent<ClearViewer>()->OldMat.empty());
}

TEST(TransparentBuilding, OnlyThePlayerInsideTheVolumeMakesTheBuildingSeeThrough) {
    TestWorld world;
    // Scenes build their city while still inactive.
    GameObject* city = GameObject::Create("City");
    city->SetActive(false);
    GameObject* b = Building("Block", {0, 0, 0}, city->transform());
    TransparentBuilding::Attach(b->transform(), kSize);
    city->SetActive(true);
    // Keeps the material pointers, so the comparisons below ask for the very same objects. Opaque
    // is still needed, as it would catch those objects being altered in place.
    const auto normal = Look(b)->sharedMaterials();
    for (const char* tag : {"Leader", "Player"}) {
        GameObject* fighter = GameObject::Create(tag);
        fighter->SetTag(tag);
        // Starts well outside and is stepped there once, so the next move is an entry into the
        // volume.
        fighter->transform()->SetPosition({0, 1, -20});
        fighter->AddComponent<SphereCollider>()->SetRadius(0.5f);
        world.Step(0.04);
        // Close behind the block, where it hides the fighter from the camera.
        fighter->transform()->SetPosition({0, 1, kSize.z / 2 + 3});
        world.Step(0.04);
        if (std::string(tag) == "Leader") {
            EXPECT_EQ(Look(b)->sharedMaterials(), normal) << "another fighter changes nothing";
        } else {
            EXPECT_TRUE(Faded(b));
            EXPECT_FLOAT_EQ(Look(b)->sharedMaterials()[1]->color().r, 0.6f);
        }
        fighter->transform()->SetPosition({0, 1, -20});
        world.Step(0.04);
        EXPECT_EQ(Look(b)->sharedMaterials(), normal);
        EXPECT_TRUE(Opaque(b));
    }
}

// The ray and the volume may fade one block at once: the view leaving it
// must not make the volume's see-through copies opaque for good.
TEST(ClearViewer, LeavesTheSeeThroughLookOfABlockThePlayerStandsBehind) {
    TestWorld world;
    GameObject* b = Building("Block", {0, 0, 10});
    TransparentBuilding::Attach(b->transform(), kSize);
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<ClearViewer>();
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto stand = [&](float eyeX, float playerZ) {
        eye->transform()->SetPosition({eyeX, 3, 0});
        player->transform()->SetPosition({0, 1, playerZ});
        world.Step(0.04);
    };
    const auto normal = Look(b)->sharedMaterials();
    stand(0, -20);  // in view only
    EXPECT_TRUE(Faded(b));
    stand(0, 10 + kSize.z / 2 + 3);  // and the player behind it
    EXPECT_NE(Look(b)->sharedMaterials(), normal);
    stand(30, 10 + kSize.z / 2 + 3);  // the view leaves it
    EXPECT_TRUE(Faded(b)) << "the volume still holds it see-through";
    stand(30, -20);  // the player leaves too
    EXPECT_EQ(Look(b)->sharedMaterials(), normal);
    EXPECT_TRUE(Opaque(b));
    stand(30, 10 + kSize.z / 2 + 3);  // and comes back
    EXPECT_TRUE(Faded(b));
}

// Faded blocks are blended over what stands behind them, so they leave the
// opaque batches and come after them, the farther block first; each block's
// walls keep their place before its roof.
TEST(SeeThroughMaterial, FadedBlocksDrawAfterTheOpaqueOnesFarthestFirst) {
    TestWorld world;
    GameObject* near = Building("Near", {0, 0, 0});
    GameObject* far = Building("Far", {0, 0, 12});
    Building("Solid", {8, 0, 6});
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 20, -16});
    eye->transform()->SetEulerAngles({50, 0, 0});
    Camera* camera = eye->AddComponent<Camera>();
    for (GameObject* b : {near, far})
        for (const auto& m : Look(b)->sharedMaterials()) SeeThroughMaterial::Fade(*m);

    RenderView view = RenderSystem::Current()->BuildView(*camera);
    // Three blocks of two slots give six items: the two faded blocks leave the opaque list, and
    // the walls and roof of Solid remain.
    ASSERT_EQ(view.opaque.size(), 2u);
    for (const DrawItem& d : view.opaque) EXPECT_EQ(d.material->color().a, 1.0f);
    const auto farMats = Look(far)->sharedMaterials(), nearMats = Look(near)->sharedMaterials();
    const std::vector<const Material*> order = {farMats[0].get(), farMats[1].get(),
                                                nearMats[0].get(), nearMats[1].get()};
    ASSERT_EQ(view.transparent.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(view.transparent[i].material, order[i]) << "slot " << i;
        EXPECT_EQ(view.transparent[i].submesh, int(i % 2)) << "walls, then the roof";
    }

    for (const auto& m : Look(near)->sharedMaterials()) SeeThroughMaterial::Restore(*m);
    // A view keeps the lists it was built with, so it is built anew; the near block's two slots
    // move back, making 4 opaque and 2 transparent.
    view = RenderSystem::Current()->BuildView(*camera);
    EXPECT_EQ(view.opaque.size(), 4u);
    EXPECT_EQ(view.transparent.size(), 2u);
}

}  // namespace
