#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

class Material;
class Renderer;
class Transform;

// One renderer of a see-through building: its normal materials by slot and
// the see-through ones that replace them while the player is close behind.
struct RendererTransparent {
    Renderer* renderer = nullptr;
    std::shared_ptr<Material> material_Default, material_Default2, material_Default3;
    // Slot 0's see-through material; slot 1 (the roof) keeps its own colour
    // in `material_Transparent2`, and slot 2 reuses slot 1's when there is one.
    std::shared_ptr<Material> material_Transparent, material_Transparent2;
};

// A trigger volume around a building: while the player's fighter is inside,
// the building's renderers draw see-through. Other fighters change nothing.
class TransparentBuilding : public Component {
  public:
    std::vector<RendererTransparent> listRenderer;

    // Adds the volume to `building` (a block of `size` whose origin is its
    // centre): the footprint with a margin, reaching on the far side from
    // the camera (+z) as far as the block stands in the match view.
    static TransparentBuilding* Attach(Transform* building, Vector3 size);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void Show(bool seeThrough);
};
