#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

// An object that removes itself `lifeTime` seconds after it is switched on:
// hidden with `isDisable`, destroyed without.
class DestroyObj : public Component {
  public:
    int32_t lifeTime = 1;  // seconds
    bool isDisable = false;

    void OnEnable() override;
};
