/*
 * Makes a building see-through while the player is inside a trigger volume around and behind it.
 * Attach builds the volume and records, for each renderer under the building, its normal materials
 * and faded copies of the first two. The trigger callbacks then only swap material lists through
 * Show, so nothing is copied or faded during play.
 */
#include "presentation/TransparentBuilding.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "presentation/SeeThroughMaterial.h"

namespace {

// The match camera looks north at 50 degrees from 16 units south of the
// player and sees the ground from about 12.5 units south of it: a block
// whose far wall is closer than that covers the bottom of the screen with
// its roof, or hides the player outright.
constexpr float kBehind = 12.5f;
// Widens the volume beyond the walls, so the fade starts just before the player reaches them.
constexpr float kMargin = 1.0f;

// The fade is applied to a copy because the original may be shared with other renderers, which
// must stay opaque.
std::shared_ptr<Material> SeeThroughCopy(const std::shared_ptr<Material>& m) {
    if (!m) return nullptr;
    auto copy = std::make_shared<Material>(*m);
    SeeThroughMaterial::Fade(*copy);
    return copy;
}

// Gives null for a slot the renderer does not have.
std::shared_ptr<Material> MaterialAt(const std::vector<std::shared_ptr<Material>>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace

TransparentBuilding* TransparentBuilding::Attach(Transform* building, Vector3 size) {
    GameObject* volume = GameObject::Create("SeeThroughVolume", building);
    // Shifting the centre by half of `kBehind` puts the whole extra length on the +z side. For a
    // block 10 deep the box is 24.5 long and centred at 6.25, so it runs from -6 to 18.5: 1 unit
    // before the near wall and 13.5 past the far one.
    volume->transform()->SetLocalPosition({0, 0, kBehind * 0.5f});
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize({size.x + 2 * kMargin, size.y + kMargin, size.z + 2 * kMargin + kBehind});
    // A trigger reports who enters without blocking their way.
    box->SetIsTrigger(true);
    auto* self = volume->AddComponent<TransparentBuilding>();
    for (Renderer* r : building->gameObject()->GetComponentsInChildren<Renderer>(true)) {
        const auto& own = r->sharedMaterials();
        RendererTransparent entry;
        entry.renderer = r;
        entry.material_Default = MaterialAt(own, 0);
        entry.material_Default2 = MaterialAt(own, 1);
        entry.material_Default3 = MaterialAt(own, 2);
        entry.material_Transparent = SeeThroughCopy(entry.material_Default);
        entry.material_Transparent2 = SeeThroughCopy(entry.material_Default2);
        self->listRenderer.push_back(std::move(entry));
    }
    return self;
}

void TransparentBuilding::Show(bool seeThrough) {
    for (const RendererTransparent& e : listRenderer) {
        if (!e.renderer) continue;
        std::vector<std::shared_ptr<Material>> slots;
        if (seeThrough) {
            // With no second material the first one's copy serves for the roof slots as well.
            auto roof = e.material_Transparent2 ? e.material_Transparent2 : e.material_Transparent;
            slots = {e.material_Transparent, roof, roof};
        } else {
            slots = {e.material_Default, e.material_Default2, e.material_Default3};
        }
        while (!slots.empty() && !slots.back()) slots.pop_back();
        // Empty slots at the end have been dropped by now, so a renderer that had one material
        // gets a list of one back when the building turns opaque again.
        e.renderer->SetMaterials(std::move(slots));
    }
}

void TransparentBuilding::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) Show(true);
}

void TransparentBuilding::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) Show(false);
}
