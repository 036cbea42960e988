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
    walls->mainTextureScale = {std::max(1.0f, std::round(size.x / 2.2f)),
                               std::max(1.0f, std::round(size.y / kStorey))};
    GameObject* look =
        Part("Look", building, MeshFactory::RoofedBox(), walls, {0, -size.y * 0.5f, 0}, size);
    look->GetComponent<MeshRenderer>()->SetMaterials({walls, std::make_shared<Material>(roof)});
}

void CityLook::Ground(Transform* parent, const std::vector<GroundMesh::Patch>& patches) {
    std::vector<Color> colors;
    auto mesh = GroundMesh::Cut(patches, 0, colors);
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : colors) materials.push_back(Flat(c));
    GameObject* ground = Part("GroundLook", parent, mesh, nullptr, Vector3::zero(), Vector3::one());
    ground->GetComponent<MeshRenderer>()->SetMaterials(std::move(materials));
}

void CityLook::Patch(Transform* parent, Vector3 center, float width, float depth, float y,
                     Color color) {
    Part("Patch", parent, MeshFactory::Plane(), Flat(color), {center.x, y, center.z},
         {width, 1, depth});
}

void CityLook::Arrow(Transform* parent, Color color) {
    const auto paint = Flat(color);
    Part("Shaft", parent, MeshFactory::Plane(), paint, {0, 0.03f, -0.6f}, {0.7f, 1, 1.8f});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wing = Part("Head", parent, MeshFactory::Plane(), paint,
                                {side * 0.45f, 0.03f, 0.55f}, {0.5f, 1, 1.5f});
        wing->transform()->SetLocalEulerAngles({0, -side * 45, 0});
    }
}

void CityLook::Tree(Transform* parent, Vector3 at) {
    GameObject* tree = GameObject::Create("TreeLook", parent);
    tree->transform()->SetPosition(at);
    Part("Trunk", tree->transform(), MeshFactory::Cylinder(), Flat(Color::FromBytes(140, 95, 60)),
         {0, 0.6f, 0}, {0.35f, 0.6f, 0.35f});
    Part("Crown", tree->transform(), MeshFactory::Sphere(), Flat(Color::FromBytes(80, 190, 90)),
         {0, 2.0f, 0}, {1.8f, 1.8f, 1.8f});
}

void CityLook::Bench(Transform* parent, Vector3 at, float yaw) {
    GameObject* bench = GameObject::Create("BenchLook", parent);
    bench->transform()->SetPosition(at);
    bench->transform()->SetEulerAngles({0, yaw, 0});
    Part("Seat", bench->transform(), MeshFactory::Box(), Flat(Color::FromBytes(190, 120, 70)),
         {0, 0.4f, 0}, {2.0f, 0.15f, 0.6f});
    Part("Back", bench->transform(), MeshFactory::Box(), Flat(Color::FromBytes(190, 120, 70)),
         {0, 0.7f, -0.25f}, {2.0f, 0.5f, 0.1f});
}

void CityLook::Car(Transform* parent, Vector3 at, float yaw) {
    static const Color paints[] = {Color::FromBytes(240, 60, 60), Color::FromBytes(40, 140, 240),
                                   Color::FromBytes(255, 200, 40), Color::FromBytes(250, 250, 250)};
    GameObject* car = GameObject::Create("CarLook", parent);
    car->transform()->SetPosition(at);
    car->transform()->SetEulerAngles({0, yaw, 0});
    Color paint = paints[static_cast<size_t>(std::fabs(at.x * 7 + at.z * 13)) % 4];
    Part("Body", car->transform(), MeshFactory::Box(), Flat(paint), {0, 0.45f, 0},
         {1.8f, 0.6f, 3.8f});
    Part("Cabin", car->transform(), MeshFactory::Box(), Flat(Color::FromBytes(60, 80, 110)),
         {0, 0.95f, -0.2f}, {1.5f, 0.5f, 2.0f});
}
