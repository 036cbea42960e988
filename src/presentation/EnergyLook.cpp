#include "presentation/EnergyLook.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/Hover.h"

namespace {

// Colours past 1 stay saturated on the shaded sides too: the parts read as
// lit from within rather than lit by the sun.
constexpr Color kBolt{2.0f, 1.75f, 0.25f, 1};
constexpr Color kRing{0.35f, 1.6f, 2.0f, 0.85f};
constexpr Color kGlow{0.5f, 0.9f, 1.0f, 0.25f};
constexpr Color kBoltSide{1.7f, 0.75f, 0.1f, 1};

constexpr float kBoltScale = 1.4f;    // 2.2 units tall
constexpr float kHoverHeight = 1.6f;  // the bolt's centre above the ground

std::shared_ptr<Material> Solid(Color c) {
    return std::make_shared<Material>(c);
}

// Added onto what lies behind: light, never a darker patch.
std::shared_ptr<Material> Additive(Color c) {
    auto m = std::make_shared<Material>(c);
    m->SetRenderQueue(Material::kTransparentQueue);
    m->SetBlend(BlendMode::SrcAlpha, BlendMode::One);
    m->SetInt("_ZWrite", 0);
    return m;
}

std::shared_ptr<Material> Blended(Color c) {
    auto m = std::make_shared<Material>(c);
    m->SetRenderQueue(Material::kTransparentQueue);
    return m;
}

GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 std::vector<std::shared_ptr<Material>> materials, Vector3 position,
                 Vector3 scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetMaterials(std::move(materials));
    return go;
}

// The bolt's outline in the x-y plane, clockwise seen from +z: two convex
// pieces sharing the edge from the left notch to the right one, about 1.6
// tall and 0.85 wide, its point at the bottom left.
const Vector2 kUpper[] = {
    {-0.38f, -0.08f}, {-0.05f, 0.8f}, {0.45f, 0.8f}, {0.12f, 0.12f}, {-0.05f, -0.08f}};
const Vector2 kLower[] = {{-0.05f, -0.08f}, {0.12f, 0.12f}, {0.42f, 0.12f}, {-0.3f, -0.8f}};
const Vector2 kOutline[] = {{-0.05f, 0.8f}, {0.45f, 0.8f},    {0.12f, 0.12f},  {0.42f, 0.12f},
                            {-0.3f, -0.8f}, {-0.05f, -0.08f}, {-0.38f, -0.08f}};

// The outline pushed out to `depth`: faces in slot 0, sides in slot 1, each
// face with its own vertices so that it is shaded flat.
std::shared_ptr<Mesh> BoltMesh(float depth) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "EnergyBolt";
    mesh->submeshes.resize(2);
    auto vertex = [&](Vector2 p, float z, Vector3 normal) {
        mesh->vertices.push_back({p.x, p.y, z});
        mesh->normals.push_back(normal);
        mesh->uv.push_back({0, 0});
        return static_cast<uint32_t>(mesh->vertices.size() - 1);
    };
    const float h = depth / 2;
    auto faces = [&](const Vector2* piece, size_t n) {
        for (float side : {1.0f, -1.0f}) {
            uint32_t first = static_cast<uint32_t>(mesh->vertices.size());
            for (size_t i = 0; i < n; ++i) vertex(piece[i], side * h, {0, 0, side});
            // Counter-clockwise seen from outside: reversed on the +z face.
            for (uint32_t i = 1; i + 1 < n; ++i) {
                uint32_t b = first + i, c = first + i + 1;
                if (side > 0) std::swap(b, c);
                mesh->submeshes[0].insert(mesh->submeshes[0].end(), {first, b, c});
            }
        }
    };
    faces(kUpper, std::size(kUpper));
    faces(kLower, std::size(kLower));
    const size_t n = std::size(kOutline);
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = kOutline[i], q = kOutline[(i + 1) % n];
        Vector3 out = Vector3{p.y - q.y, q.x - p.x, 0}.normalized();
        uint32_t a = vertex(p, h, out), b = vertex(q, h, out);
        uint32_t c = vertex(q, -h, out), d = vertex(p, -h, out);
        mesh->submeshes[1].insert(mesh->submeshes[1].end(), {a, b, c, a, c, d});
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

void EnergyLook::Build(Transform* parent, float phase) {
    Part("Glow", parent, MeshFactory::Ring(0.005f), {Additive(kGlow)}, {0, 0.03f, 0},
         {2.3f, 1, 2.3f});
    Part("Ring", parent, MeshFactory::Ring(0.38f), {Blended(kRing)}, {0, 0.05f, 0},
         {2.4f, 1, 2.4f});
    GameObject* bolt = GameObject::Create("Bolt", parent);
    bolt->transform()->SetLocalPosition({0, kHoverHeight, 0});
    static const std::shared_ptr<Mesh> mesh = BoltMesh(0.32f);
    Part("Body", bolt->transform(), mesh, {Solid(kBolt), Solid(kBoltSide)}, Vector3::zero(),
         Vector3::one() * kBoltScale);
    auto* hover = bolt->AddComponent<Hover>();
    hover->bobHeight = 0.18f;
    hover->phase = phase;
}
