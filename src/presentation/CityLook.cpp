/*
 * Builds the city's scenery from primitive meshes, one child object with a renderer per Part call.
 * Ground, patches and arrows take their materials from Flat, so everything in one colour shares a
 * material and changing it would recolour them all. Buildings stay out of that cache because they
 * are faded one by one.
 */
#include "presentation/CityLook.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureFactory.h"

namespace {

constexpr float kStorey = 1.3f;
const Color kGlass = Color::FromBytes(90, 140, 200);

// Materials are shared by colour so a city of hundreds of parts stays light.
std::shared_ptr<Material> Flat(Color c) {
    // Lives as long as the program and is keyed by the exact channel values, so two nearly equal
    // colours get a material each.
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> cache;
    auto& m = cache[{c.r, c.g, c.b, c.a}];
    if (!m) m = std::make_shared<Material>(c);
    return m;
}

GameObject* Part(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                 const std::shared_ptr<Material>& material, Vector3 position, Vector3 scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetMaterials({material});
    return go;
}

}  // namespace

void CityLook::Building(Transform* building, Vector3 size, Color wall, Color roof) {
    // Each building owns its wall material: fading one must not fade others.
    auto walls = std::make_shared<Material>();
    walls->SetMainTexture(TextureFactory::Window(wall, kGlass));
    // Whole repeats, at least one, so no window is cut at a wall's edge. A block 10 wide and 6
    // tall gets round(4.55) = 5 columns and round(4.62) = 5 rows.
    walls->mainTextureScale = {std::max(1.0f, std::round(size.x / 2.2f)),
                               std::max(1.0f, std::round(size.y / kStorey))};
    GameObject* look =
        Part("Look", building, MeshFactory::RoofedBox(), walls, {0, -size.y * 0.5f, 0}, size);
    // Slot 0 is the walls, slot 1 the roof. The roof's material is new as well, not from Flat,
    // since ClearViewer fades both slots.
    look->GetComponent<MeshRenderer>()->SetMaterials({walls, std::make_shared<Material>(roof)});
}

void CityLook::Ground(Transform* parent, const std::vector<GroundMesh::Patch>& patches) {
    std::vector<Color> colors;
    // Cut fills `colors`, and the materials must keep that order to match the mesh's slots.
    auto mesh = GroundMesh::Cut(patches, 0, colors);
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : colors) materials.push_back(Flat(c));
    GameObject* ground = Part("GroundLook", parent, mesh, nullptr, Vector3::zero(), Vector3::one());
    ground->GetComponent<MeshRenderer>()->SetMaterials(std::move(materials));
}

void CityLook::Patch(Transform* parent, Vector3 center, float width, float depth, float y,
                     Color color) {
    // Only x and z of `center` count; the height comes from `y`, which lets callers layer patches.
    Part("Patch", parent, MeshFactory::Plane(), Flat(color), {center.x, y, center.z},
         {width, 1, depth});
}

void CityLook::Arrow(Transform* parent, Color color) {
    const auto paint = Flat(color);
    Part("Shaft", parent, MeshFactory::Plane(), paint, {0, 0.03f, -0.6f}, {0.7f, 1, 1.8f});
    for (float side : {-1.0f, 1.0f}) {
        // Each wing is set to one side and turned 45 degrees inwards, so the two front ends meet
        // on the centre line.
        GameObject* wing = Part("Head", parent, MeshFactory::Plane(), paint,
                                {side * 0.45f, 0.03f, 0.55f}, {0.5f, 1, 1.5f});
        wing->transform()->SetLocalEulerAngles({0, -side * 45, 0});
    }
}
