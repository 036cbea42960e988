#include "presentation/Obj_3D.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/ModelBuilder.h"

Obj_3D* Obj_3D::Create(std::string_view model, Transform* parent) {
    MeshRenderer* renderer = ModelBuilder::Build(model, parent);
    if (!renderer) return nullptr;
    auto* part = renderer->gameObject()->AddComponent<Obj_3D>();
    // Data only: disabled, the engine leaves it out of every frame's calls.
    part->SetEnabled(false);
    part->mesh3D = renderer;
    for (const auto& material : renderer->sharedMaterials())
        part->listColor.push_back(material ? material->color() : Color::white());
    return part;
}

size_t Obj_3D::slotCount() const {
    return mesh3D ? mesh3D->sharedMaterials().size() : 0;
}

// The renderer's materials were made for this part alone (ModelBuilder), so
// they are changed in place rather than copied.
void Obj_3D::SetSlotColor(size_t slot, Color color) {
    if (slot >= listColor.size()) return;
    listColor[slot] = color;
    if (slot < slotCount())
        if (const auto& material = mesh3D->sharedMaterials()[slot]) material->SetColor(color);
}

void Obj_3D::Paint() {
    for (size_t i = 0; i < listColor.size(); ++i) SetSlotColor(i, listColor[i]);
}

void Obj_3D::SetTexture(const std::shared_ptr<Texture2D>& texture) {
    if (!mesh3D) return;
    for (const auto& material : mesh3D->sharedMaterials())
        if (material) material->SetMainTexture(texture);
}
