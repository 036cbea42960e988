/*
 * Turns a SceneLayout into objects under one "City" object. Box makes the solid shapes, while
 * CityLook, CityProps and TransparentBuilding are handed the same positions or sizes for what is
 * seen. Build lays the ground first, then the buildings, the edge walls and the props.
 */
#include "match/CityBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSystem.h"
#include "presentation/CityLook.h"
#include "presentation/CityProps.h"
#include "presentation/TransparentBuilding.h"

namespace {

// `center` is the middle of the bottom face, because the object is raised by half its height. The
// ground box is passed y -0.5 with height 0.5, so its middle lies at -0.25 and its top at 0.
GameObject* Box(const std::string& name, Transform* parent, Vector3 center, Vector3 size,
                int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    // Thrown weapons stick in buildings and the arena's edge.
    if (layer == BuildingLayer) go->SetTag("MeshCollider");
    go->transform()->SetPosition(center + Vector3(0, size.y * 0.5f, 0));
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// Pavement everywhere, streets along the lines, grass on the squares and
// all around the arena.
void PaintGround(const SceneLayout& layout, Transform* city) {
    const float w = layout.width, d = layout.depth;
    std::vector<GroundMesh::Patch> patches{{0, 0, w * 3, d * 3, layout.groundColor},
                                           {0, 0, w, d, layout.pavementColor}};
    // Each value makes two crossing streets: 10 gives one along z at x = 10 and one along x at z =
    // 10.
    for (float line : layout.streetLines) {
        patches.push_back({line, 0, layout.streetWidth, d, layout.streetColor});
        patches.push_back({0, line, w, layout.streetWidth, layout.streetColor});
    }
    // The y of a square is not a height: it holds the side length.
    for (const Vector3& square : layout.squares)
        patches.push_back({square.x, square.z, square.y, square.y, layout.groundColor});
    CityLook::Ground(city, patches);
}

}  // namespace

void CityBuilder::Build(const SceneLayout& layout, Transform* parent) {
    GameObject* city = GameObject::Create("City", parent);
    // Its top face is the ground plane y = 0.
    Box("Ground", city->transform(), {0, -0.5f, 0}, {layout.width, 0.5f, layout.depth},
        groundLayer);
    PaintGround(layout, city->transform());
    const RenderSystem* render = RenderSystem::Current();
    // Without a current render system the see-through part is still attached; only a present one
    // with fadesBuildings off leaves it out.
    const bool fades = !render || render->fadesBuildings;
    for (const auto& b : layout.buildings) {
        GameObject* building = Box(b.name, city->transform(), b.center, b.size, BuildingLayer);
        CityLook::Building(building->transform(), b.size, b.color, b.roofColor);
        if (b.seeThrough && fades) TransparentBuilding::Attach(building->transform(), b.size);
    }
    // The arena's edge: walls the fighters cannot leave through.
    const float h = 3, t = 1;
    const float w = layout.width, d = layout.depth;
    // The walls stand outside the layout, with their inner faces on its border. For a width of 40
    // the east wall spans x 20 to 21, and the north wall is 42 wide so that it closes the corners.
    Box("Edge_North", city->transform(), {0, 0, d / 2 + t / 2}, {w + 2 * t, h, t}, BuildingLayer);
    Box("Edge_South", city->transform(), {0, 0, -d / 2 - t / 2}, {w + 2 * t, h, t}, BuildingLayer);
    Box("Edge_East", city->transform(), {w / 2 + t / 2, 0, 0}, {t, h, d}, BuildingLayer);
    Box("Edge_West", city->transform(), {-w / 2 - t / 2, 0, 0}, {t, h, d}, BuildingLayer);
    CityProps looks;
    for (const auto& p : layout.props) {
        // Layer 0 keeps the MeshCollider tag off props.
        GameObject* prop = Box(p.kind, city->transform(), p.center, p.size(), 0);
        prop->transform()->SetEulerAngles({0, p.yaw, 0});
        if (p.kind == "tree")
            looks.Tree(p.center);
        else if (p.kind == "bench")
            looks.Bench(p.center, p.yaw);
        else if (p.kind == "car")
            looks.Car(p.center, p.yaw);
    }
    looks.Build(city->transform());
}
