/*
 * Manages what one attachment point shows: a rigid part that is created and destroyed on demand,
 * and a skinned body part that is only switched on or off and repainted. The calls that touch the
 * skinned part do nothing to it when the point has none.
 */
#include "presentation/SkinModel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "presentation/Obj_3D.h"

void SkinModel::RemovePart() {
    if (Obj_3D* part = obj_3D.get()) {
        // Destruction waits until the end of the frame, so without this the old part would still
        // be drawn alongside its replacement.
        part->gameObject()->SetActive(false);
        Destroy(part->gameObject());
    }
    obj_3D = nullptr;
}

// The previous part is not removed here, only its reference is overwritten, so call RemovePart
// first. When the model is unknown, `obj_3D` stays as it was.
Obj_3D* SkinModel::AttachPart(std::string_view model, Vector3 position, Vector3 euler,
                              float scale) {
    Obj_3D* part = Obj_3D::Create(model, tran_Container.get());
    if (!part) return nullptr;
    Transform* t = part->transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(Vector3::one() * scale);
    obj_3D = part;
    return part;
}

void SkinModel::ShowSkinMesh(bool visible) {
    if (skinMesh3D) skinMesh3D->gameObject()->SetActive(visible);
    for (const auto& piece : skinMeshPieces)
        if (piece) piece->SetActive(visible);
}

// Reads the object's own switch, so it can be true while a parent is inactive.
bool SkinModel::skinMeshVisible() const {
    return skinMesh3D && skinMesh3D->gameObject()->activeSelf();
}

// The pieces share the materials, so painting the main renderer paints all.
void SkinModel::PaintSkinMesh(Color color) {
    if (!skinMesh3D) return;
    for (const auto& material : skinMesh3D->sharedMaterials())
        if (material) material->SetColor(color);
}

void SkinModel::SetSkinMeshTexture(const std::shared_ptr<Texture2D>& texture) {
    if (!skinMesh3D) return;
    for (const auto& material : skinMesh3D->sharedMaterials())
        if (material) material->SetMainTexture(texture);
}
