#include "match/CityBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace {

GameObject* Box(const std::string& name, Transform* parent, Vector3 center, Vector3 size, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetPosition(center + Vector3(0, size.y * 0.5f, 0));
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// Footprint and height of each low prop kind.
Vector3 PropSize(const std::string& kind) {
    if (kind == "tree") return {0.8f, 3.0f, 0.8f};
    if (kind == "bench") return {2.0f, 0.6f, 0.7f};
    if (kind == "car") return {1.8f, 1.4f, 3.8f};
    return {1, 1, 1};
}

}  // namespace

void CityBuilder::Build(const SceneLayout& layout, Transform* parent) {
    GameObject* city = GameObject::Create("City", parent);
    // Its top face is the ground plane y = 0.
    Box("Ground", city->transform(), {0, -0.5f, 0}, {layout.width, 0.5f, layout.depth}, groundLayer);
    for (const auto& b : layout.buildings) Box(b.name, city->transform(), b.center, b.size, buildingLayer);
    // The arena's edge: walls the fighters cannot leave through.
    const float h = 3, t = 1;
    const float w = layout.width, d = layout.depth;
    Box("Edge_North", city->transform(), {0, 0, d / 2 + t / 2}, {w + 2 * t, h, t}, buildingLayer);
    Box("Edge_South", city->transform(), {0, 0, -d / 2 - t / 2}, {w + 2 * t, h, t}, buildingLayer);
    Box("Edge_East", city->transform(), {w / 2 + t / 2, 0, 0}, {t, h, d}, buildingLayer);
    Box("Edge_West", city->transform(), {-w / 2 - t / 2, 0, 0}, {t, h, d}, buildingLayer);
    for (const auto& p : layout.props) {
        GameObject* prop = Box(p.kind, city->transform(), p.center, PropSize(p.kind), 0);
        prop->transform()->SetEulerAngles({0, p.yaw, 0});
    }
}
