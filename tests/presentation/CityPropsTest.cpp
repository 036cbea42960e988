#include "presentation/CityProps.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The props of a city are one renderer whose mesh stands where each prop's
// parts stood: a tree's crown tops out at 2.9 above its foot, a car turned
// a quarter lies along x.
TEST(CityProps, JoinsThePropsIntoOneRendererWhereTheyStand) {
    TestWorld world;
    GameObject* city = GameObject::Create("City");
    CityProps props;
    props.Tree({10, 0, 5});
    props.Car({-10, 0, -5}, 90);
    props.Build(city->transform());

    auto renderers = city->GetComponentsInChildren<MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    const Mesh& mesh = *renderers[0]->mesh();
    // Trunk, crown, car body and cabin: one slot for each of their colours.
    EXPECT_EQ(mesh.subMeshCount(), 4);
    EXPECT_EQ(renderers[0]->sharedMaterials().size(), 4u);

    EXPECT_NEAR(mesh.boundsMax().y, 2.9f, 1e-4f);
    EXPECT_NEAR(mesh.boundsMax().x, 10.9f, 1e-4f);   // the crown's half width past the foot
    EXPECT_NEAR(mesh.boundsMin().x, -11.9f, 1e-4f);  // the car's half length, turned onto x
}

}  // namespace
