#pragma once

#include "platform/engine/Component.h"

// A soft round shadow on the ground plane under the object, sized by the
// object's world scale.
class BlobShadow : public Component {
  public:
    float radius = 0.5f;        // world units at scale 1
    float opacity = 0.35f;      // [0, 1]
    float groundHeight = 0.0f;  // world y of the ground it lies on

    void OnEnable() override;
    void OnDisable() override;
};
