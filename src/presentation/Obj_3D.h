#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class MeshRenderer;
class Texture2D;
class Transform;

// A 3D part built from a content model (weapon, skin part, hat): its
// renderer and the colour it shows in each material slot.
class Obj_3D : public Component {
  public:
    Ref<MeshRenderer> mesh3D;
    std::vector<Color> listColor;  // one per material slot of `mesh3D`

    // Builds content model `model` under `parent` (local pose zero, scale
    // one) in the model's own colours; null (logged) when there is none.
    static Obj_3D* Create(std::string_view model, Transform* parent);

    // Material slot count of `mesh3D`.
    size_t slotCount() const;
    // Sets slot `slot`'s colour entry and its material's colour.
    void SetSlotColor(size_t slot, Color color);
    // Every material takes its `listColor` entry.
    void Paint();
    void SetTexture(const std::shared_ptr<Texture2D>& texture);
};
