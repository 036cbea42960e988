#pragma once

#include "platform/engine/Component.h"

// Starts the install-attribution service once, before its first frame, from
// the "attribution" settings of content/services.json: the developer key
// (never logged), the app identifier and the name of the callback receiver.
// Survives scene loads; a second one destroys its object. Its callbacks are
// ignored.
class AppFlyerService : public Component {
  public:
    void Awake() override;
    void Start() override;
};
