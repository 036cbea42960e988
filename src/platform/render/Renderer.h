#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

class Material;
class Mesh;

// Draws a mesh with one material per submesh (material slot). `material()`
// and `materials()` give this renderer its own copies on first use, so a
// change shows on this renderer only; the shared accessors do not copy.
// A slot past the last material reuses the last one; with none, white.
class Renderer : public Component {
  public:
    std::shared_ptr<Material> material();
    std::shared_ptr<Material> sharedMaterial() const;
    // Sets slot 0 (shared, not copied).
    void SetMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetMaterial(std::move(material)); }

    std::vector<std::shared_ptr<Material>> materials();
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The mesh to draw, or null.
    virtual const Mesh* drawnMesh() const = 0;

    void OnEnable() final;
    void OnDisable() final;

  private:
    std::shared_ptr<Material> Own(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};
