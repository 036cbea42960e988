#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

class Material;

// Sits on the match camera: each physics step it casts a ray along its view
// and fades the building the ray meets first, so that no building hides the
// player's fighter in the middle of the screen; the building it faded before
// turns opaque again.
class ClearViewer : public Component {
  public:
    static constexpr int kBuildingMask = 1 << 13;

    // The materials faded at the previous step (empty when none) and now:
    // every slot of the building's renderer, walls and roof alike.
    std::vector<std::shared_ptr<Material>> OldMat;
    std::vector<std::shared_ptr<Material>> CurrentMat;

    void FixedUpdate() override;

  private:
    static void Restore(const std::vector<std::shared_ptr<Material>>& materials);
};
