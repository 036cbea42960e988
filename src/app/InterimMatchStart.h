#pragma once

#include <string>

#include "platform/engine/Component.h"

// Stands in for the main menu until it exists: an arena scene started with
// `--scene FormGamePlay_N` sets up and plays its match at once, with the
// camera in the match framing. Remove this file pair with the menu.
class InterimMatchStart : public Component {
  public:
    // Makes the arena scene `sceneName` start this way whenever it loads;
    // other scenes are left alone.
    static void Install(const std::string& sceneName);

    void Start() override;
};
