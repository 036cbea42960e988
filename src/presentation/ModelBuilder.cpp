/*
 * Turns a content model into a child object with a single renderer. The parts are merged into one
 * mesh that is cached by model name and shared by every build, while the materials are made anew
 * each time, so one copy can be recoloured without touching the others. The lookup by name ends in
 * the overload that takes the model data.
 */
#include "presentation/ModelBuilder.h"

#include <map>
#include <memory>
#include <string>

#include "persistence/GameContent.h"
#include "persistence/ModelData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace {

std::shared_ptr<Mesh> PartMesh(ModelData::Shape shape) {
    switch (shape) {
        case ModelData::Shape::Box:
            return MeshFactory::Box();
        case ModelData::Shape::Sphere:
            return MeshFactory::Sphere();
        case ModelData::Shape::Capsule:
            return MeshFactory::Capsule();
        case ModelData::Shape::Cylinder:
            return MeshFactory::Cylinder();
        case ModelData::Shape::Cone:
            return MeshFactory::Cone();
        case ModelData::Shape::Ring:
            return MeshFactory::Ring();
    }
    // Reached only by a value outside the enum, which then shows as a box.
    return MeshFactory::Box();
}

// The name alone is the cache key: a second model with the same name gets the first one's mesh,
// and parts edited after the first build have no effect. The cache holds its meshes until the
// program ends.
std::shared_ptr<Mesh> ModelMesh(const ModelData& model) {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    if (auto it = cache.find(model.name); it != cache.end()) return it->second;
    MeshBuilder builder;
    for (const ModelData::Part& part : model.parts)
        builder.Add(*PartMesh(part.shape),
                    Matrix4x4::TRS(part.position, Quaternion::Euler(part.rotation), part.scale),
                    part.material);
    std::shared_ptr<Mesh> mesh = builder.Build(model.name);
    // Every slot exists even when no part uses it, so slot colours line up.
    if (mesh->submeshes.size() < model.listColor.size())
        mesh->submeshes.resize(model.listColor.size());
    cache.emplace(model.name, mesh);
    return mesh;
}

}  // namespace

MeshRenderer* ModelBuilder::Build(const ModelData& model, Transform* parent) {
    GameObject* go = GameObject::Create(model.name, parent);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetMesh(ModelMesh(model));
    std::vector<std::shared_ptr<Material>> slots;
    slots.reserve(model.listColor.size());
    // Material i takes colour i, the same index that a part's `material` gives to the mesh
    // builder, so the order must be kept.
    for (Color c : model.listColor) slots.push_back(std::make_shared<Material>(c));
    renderer->SetMaterials(std::move(slots));
    return renderer;
}

MeshRenderer* ModelBuilder::Build(std::string_view name, Transform* parent) {
    const ModelData* model = GameContent::instance().FindModel(name);
    if (!model) {
        Debug::LogError("No model named " + std::string(name));
        return nullptr;
    }
    return Build(*model, parent);
}
