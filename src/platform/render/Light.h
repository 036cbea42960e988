#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

// The scene's directional light: it shines along its object's forward.
// The first enabled one lights every camera; `ambient` fills the shadows.
class Light : public Component {
  public:
    Color color = Color::white();
    float intensity = 1.0f;
    Color ambient{0.45f, 0.47f, 0.55f, 1};

    void OnEnable() override;
    void OnDisable() override;
};
