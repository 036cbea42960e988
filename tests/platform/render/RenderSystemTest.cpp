#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace {

void Patch(Vector3 at, float width, float depth) {
    GameObject* o = GameObject::Create("Patch");
    o->transform()->SetPosition(at);
    o->transform()->SetLocalScale({width, 1, depth});
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(MeshFactory::Plane());
    r->SetMaterial(std::make_shared<Material>());
}

}  // namespace

// The device draws opaque slots small to large so that what lies on top
// hides what lies under it before that is shaded: the sizes must order
// stacked ground patches (a square on a street on the pavement on the
// grass), though a street is as long as the pavement is wide.
TEST(RenderSystem, OpaqueSizesOrderStackedGroundPatches) {
    TestWorld world;
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 30, -20});
    eye->transform()->SetEulerAngles({50, 0, 0});
    Camera* camera = eye->AddComponent<Camera>();
    const std::vector<Vector3> layers = {
        {216, -0.02f, 216}, {72, 0, 72}, {9, 0.01f, 72}, {12, 0.015f, 12}};
    for (const Vector3& l : layers) Patch({0, l.y, 0}, l.x, l.z);

    RenderView view = RenderSystem::Current()->BuildView(*camera);
    ASSERT_EQ(view.opaque.size(), layers.size());
    for (size_t i = 1; i < layers.size(); ++i)
        EXPECT_GT(view.opaque[i - 1].radius, view.opaque[i].radius) << "layer " << i;
    EXPECT_NEAR(view.opaque[1].radius, 72 * 0.7071f, 0.01f) << "half the diagonal";
}
