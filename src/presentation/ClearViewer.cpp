#include "presentation/ClearViewer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "presentation/SeeThroughMaterial.h"

void ClearViewer::Restore(const std::vector<std::shared_ptr<Material>>& materials) {
    for (const auto& m : materials)
        if (m) SeeThroughMaterial::Restore(*m);
}

void ClearViewer::FixedUpdate() {
    auto hit = Physics::Raycast(transform()->position(), transform()->forward(), Mathf::Infinity,
                                kBuildingMask, QueryTriggerInteraction::Ignore);
    // The arena's edge walls are buildings without a look: nothing to fade.
    Renderer* look =
        hit ? hit->collider->gameObject()->GetComponentInChildren<Renderer>() : nullptr;
    if (!look) {
        Restore(OldMat);
        OldMat.clear();
        CurrentMat.clear();
        return;
    }
    if (look->sharedMaterials() == CurrentMat) return;
    CurrentMat = look->sharedMaterials();
    Restore(OldMat);
    OldMat.clear();
    // Materials already faded (the see-through ones of a block the player
    // stands behind) are not ours to restore later.
    for (const auto& m : CurrentMat) {
        if (!m || m->isTransparent()) continue;
        SeeThroughMaterial::Fade(*m);
        OldMat.push_back(m);
    }
}
