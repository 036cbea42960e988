/*
 * Gathers props as coloured primitive parts and bakes them into a single mesh. Tree, Bench and Car
 * only queue parts through Add; nothing is visible until Build sorts them, gives each colour a
 * slot and creates the object. Build then empties the queue, so props added later need another
 * Build.
 */
#include "presentation/CityProps.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace {

Matrix4x4 Placed(Vector3 at, float yaw) {
    return Matrix4x4::TRS(at, Quaternion::Euler(0, yaw, 0), Vector3::one());
}

}  // namespace

void CityProps::Add(const std::shared_ptr<Mesh>& mesh, Color color, const Matrix4x4& prop,
                    Vector3 position, Vector3 scale) {
    // Right to left: the part is scaled and shifted within the prop, then the prop's turn and
    // place apply. At yaw 90 a bench's back, at z -0.25, lands at x -0.25.
    Matrix4x4 part = prop * Matrix4x4::TRS(position, Quaternion::identity(), scale);
    // The z kept is the prop's origin, not the part's, so all parts of a prop sort alike.
    parts_.push_back({mesh, color, part, prop.MultiplyPoint3x4(Vector3::zero()).z});
}

void CityProps::Tree(Vector3 at) {
    const Matrix4x4 prop = Placed(at, 0);
    Add(MeshFactory::Cylinder(), Color::FromBytes(140, 95, 60), prop, {0, 0.6f, 0},
        {0.35f, 0.6f, 0.35f});
    Add(MeshFactory::Sphere(), Color::FromBytes(80, 190, 90), prop, {0, 2.0f, 0},
        {1.8f, 1.8f, 1.8f});
}

void CityProps::Bench(Vector3 at, float yaw) {
    const Matrix4x4 prop = Placed(at, yaw);
    const Color wood = Color::FromBytes(190, 120, 70);
    Add(MeshFactory::Box(), wood, prop, {0, 0.4f, 0}, {2.0f, 0.15f, 0.6f});
    Add(MeshFactory::Box(), wood, prop, {0, 0.7f, -0.25f}, {2.0f, 0.5f, 0.1f});
}

void CityProps::Car(Vector3 at, float yaw) {
    static const Color paints[] = {Color::FromBytes(240, 60, 60), Color::FromBytes(40, 140, 240),
                                   Color::FromBytes(255, 200, 40), Color::FromBytes(250, 250, 250)};
    const Matrix4x4 prop = Placed(at, yaw);
    // The paint follows from the position, so a car in the same place has the same colour on each
    // run: x 3, z 2 gives 47 % 4 = 3, the near-white. The absolute value matters, as a negative
    // float cannot be converted to size_t.
    Color paint = paints[static_cast<size_t>(std::fabs(at.x * 7 + at.z * 13)) % 4];
    Add(MeshFactory::Box(), paint, prop, {0, 0.45f, 0}, {1.8f, 0.6f, 3.8f});
    Add(MeshFactory::Box(), Color::FromBytes(60, 80, 110), prop, {0, 0.95f, -0.2f},
        {1.5f, 0.5f, 2.0f});
}

void CityProps::Build(Transform* parent) {
    if (parts_.empty()) return;
    // Stable, so parts of one prop stay together in the order they were added.
    std::stable_sort(parts_.begin(), parts_.end(),
                     [](const Part& a, const Part& b) { return a.z < b.z; });
    MeshBuilder builder;
    std::vector<Color> colors;
    for (const Part& p : parts_) {
        auto slot = std::find(colors.begin(), colors.end(), p.color);
        // Slots are numbered by first appearance in the sorted list. insert returns an iterator
        // that is valid even if the vector grew, which the subtraction below relies on.
        if (slot == colors.end()) slot = colors.insert(colors.end(), p.color);
        builder.Add(*p.mesh, p.transform, static_cast<int>(slot - colors.begin()));
    }
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : colors) materials.push_back(std::make_shared<Material>(c));
    GameObject* look = GameObject::Create("PropsLook", parent);
    auto* renderer = look->AddComponent<MeshRenderer>();
    renderer->SetMesh(builder.Build("Props"));
    renderer->SetMaterials(std::move(materials));
    parts_.clear();
}
