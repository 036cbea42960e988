/*
 * Keeps two parallel lists per renderer: the material of each slot and a flag telling whether that
 * material is its private copy. Owning accessors replace a shared material with a copy on first
 * use, and setters clear the flag so that the next owning access copies again.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"

std::shared_ptr<Material> Renderer::Own(size_t slot) {
    if (slot >= materials_.size()) return nullptr;
    // The shared setters and this call keep the flags as long as the slots; new slots start as
    // shared.
    owned_.resize(materials_.size(), false);
    if (!owned_[slot]) {
        // An empty slot gets a default material, so a valid slot never returns null.
        materials_[slot] = materials_[slot] ? std::make_shared<Material>(*materials_[slot])
                                            : std::make_shared<Material>();
        owned_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
    // The slot is created empty first because Own refuses a slot past the end.
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        owned_.assign(1, false);
    }
    return Own(0);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.resize(1);
    owned_.resize(materials_.size(), false);
    materials_[0] = std::move(material);
    owned_[0] = false;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) Own(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void Renderer::OnEnable() {
    if (auto* system = RenderSystem::Current()) system->Register(this);
}

void Renderer::OnDisable() {
    if (auto* system = RenderSystem::Current()) system->Unregister(this);
}
