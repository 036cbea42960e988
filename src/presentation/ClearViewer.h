#pragma once

#include <memory>
#include <vector>

#include "persistence/SceneLayers.h"
#include "platform/engine/Component.h"

class Material;

// Sits on the match camera: each physics step it casts a ray along its view
// and fades the building the ray meets first, so that no building hides the
// player's fighter in the middle of the screen; the building it faded before
// turns opaque again.
class ClearViewer : public Component {
  public:
    static constexpr int kBuildingMask = 1 << BuildingLayer;

    // The materials this viewer faded (empty when none), to restore when the
    // view leaves them, and the slots of the building in view, walls and
    // roof alike, as they were when it faded them.
    std::vector<std::shared_ptr<Material>> OldMat;
    std::vector<std::shared_ptr<Material>> CurrentMat;

    void FixedUpdate() override;

  private:
    static void Restore(const std::vector<std::shared_ptr<Material>>& materials);
};
