/*
 * Checks how BuildView sorts renderers into opaque and transparent draws and which material each
 * draw carries. A test builds a Scene, adds renderers to it, changes their materials and then
 * takes a fresh view. The assertions read the view's lists and the material state, so no pixels
 * are compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace {

MeshRenderer* Block(Vector3 at, std::shared_ptr<Material> m) {
    GameObject* o = GameObject::Create("Block");
    o->transform()->SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(MeshFactory::Box());
    r->SetMaterial(std::move(m));
    return r;
}

// The see-through buildings' faded and restored settings.
void Fade(Material& m) {
    m.SetFloat("_Mode", 2);
    m.SetBlend(BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha);
    m.SetInt("_ZWrite", 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(3000);
    m.SetColor("_Color", Color(1, 1, 1, 0.4f));
}

// Leaves _Mode at the 2 that Fade wrote, yet the test expects an opaque draw afterwards, so the
// choice of list must not rest on _Mode alone. The queue of -1 takes back Fade's 3000, after which
// renderQueue() equals kDefaultQueue.
void Restore(Material& m) {
    m.SetBlend(BlendMode::One, BlendMode::Zero);
    m.SetInt("_ZWrite", 1);
    m.DisableKeyword("_ALPHABLEND_ON");
    m.SetRenderQueue(-1);
    m.SetColor("_Color", Color(1, 1, 1, 1));
}

// TestWorld is the base, so the world is complete before the constructor body creates the camera
// in it. The camera stands at z = -10 and looks along +z, so a block's depth is its z plus 10.
struct Scene : TestWorld {
    Camera* camera;
    Scene() {
        GameObject* o = GameObject::Create("Camera");
        o->transform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
    }
    RenderView View() { return RenderSystem::Current()->BuildView(*camera); }
};

}  // namespace

TEST(Material, FadedDrawsBlendedBackToFrontAndRestoredDrawsOpaqueAgain) {
    Scene s;
    // The depths are 10, 18 and, for the third block, 14. The nearer of the two faded blocks is
    // created first, so drawing in creation order would fail the farthest-first check.
    MeshRenderer* near = Block({0, 0, 0}, std::make_shared<Material>());
    MeshRenderer* far = Block({1, 0, 8}, std::make_shared<Material>());
    Block({-1, 0, 4}, std::make_shared<Material>());

    // From this call on, sharedMaterial() returns the renderer's own copy, which is why the draws
    // can be compared with it below.
    Fade(*near->material());
    Fade(*far->material());
    RenderView faded = s.View();
    ASSERT_EQ(faded.transparent.size(), 2u);
    EXPECT_EQ(faded.opaque.size(), 1u);
    EXPECT_EQ(faded.transparent[0].material, far->sharedMaterial().get()) << "farthest first";
    const Material& m = *faded.transparent[1].material;
    EXPECT_EQ(m.srcBlend(), BlendMode::SrcAlpha);
    EXPECT_EQ(m.dstBlend(), BlendMode::OneMinusSrcAlpha);
    EXPECT_FALSE(m.zWrite());
    EXPECT_FLOAT_EQ(m.color().a, 0.4f);

    Restore(*near->material());
    Restore(*far->material());
    RenderView restored = s.View();
    EXPECT_TRUE(restored.transparent.empty());
    EXPECT_EQ(restored.opaque.size(), 3u);
    EXPECT_EQ(near->sharedMaterial()->renderQueue(), Material::kDefaultQueue);
    EXPECT_TRUE(near->sharedMaterial()->zWrite());
}

// material() gives the renderer its own copy once; the shared one stays as it was.
TEST(Material, InstanceAccessCopiesOnceAndLeavesTheSharedMaterial) {
    Scene s;
    auto shared = std::make_shared<Material>(Color::red());
    MeshRenderer* a = Block({}, shared);
    MeshRenderer* b = Block({2, 0, 0}, shared);
    auto own = a->material();
    own->SetColor(Color::blue());
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the copy is made only once";
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial(), shared);
}

// Each submesh draws with its slot's material; missing slots reuse the last.
TEST(Material, SlotsMapToSubmeshes) {
    Scene s;
    GameObject* o = GameObject::Create("House");
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(MeshFactory::RoofedBox());
    auto walls = std::make_shared<Material>(Color::white());
    auto roof = std::make_shared<Material>(Color::red());
    r->SetMaterials({walls, roof});
    RenderView v = s.View();
    ASSERT_EQ(v.opaque.size(), 2u);
    EXPECT_EQ(v.opaque[0].material, walls.get());
    EXPECT_EQ(v.opaque[1].material, roof.get());
    r->SetMaterials({walls});
    v = s.View();
    EXPECT_EQ(v.opaque[1].material, walls.get());
}

TEST(Material, CullingDropsWhatTheCameraCannotSee) {
    Scene s;
    Block({0, 0, 5}, nullptr);
    Block({0, 0, -20}, nullptr);  // behind the camera
    Block({500, 0, 5}, nullptr);  // far outside the side planes
    // At depth 15 and near the view axis, this block can be dropped only for its layer: the mask
    // has bit 5 clear and the others set.
    MeshRenderer* hidden = Block({0, 1, 5}, nullptr);
    hidden->gameObject()->SetLayer(5);
    s.camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(s.View().opaque.size(), 1u);
}
