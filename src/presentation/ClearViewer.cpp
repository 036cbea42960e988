/*
 * Fades whatever building the view ray meets and restores the one faded before. OldMat remembers
 * what is faded between steps, so materials are touched only when the ray moves to another
 * building or off them all.
 */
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
        if (!OldMat.empty()) {
            // CurrentMat still holds the last building's materials here, the same ones as OldMat.
            Restore(CurrentMat);
            OldMat.clear();
        }
        return;
    }
    CurrentMat = look->sharedMaterials();
    if (OldMat == CurrentMat) return;
    for (const auto& m : CurrentMat)
        if (m) SeeThroughMaterial::Fade(*m);
    // Relies on buildings sharing no materials: one in both lists would be faded above and
    // restored here.
    Restore(OldMat);
    OldMat = CurrentMat;
}
