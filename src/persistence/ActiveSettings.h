#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

struct GameManagerSettings;

// The scene values in use: those of the running game manager while it
// lives, else the content's. Lets the layers below the match read the
// palettes the match plays with. Main thread only.
class ActiveSettings {
  public:
    static const GameManagerSettings& Get();
    // `settings` belong to `owner` and stay in use until it is destroyed.
    static void Use(Component& owner, const GameManagerSettings& settings);

  private:
    static inline Ref<Component> owner_;
    static inline const GameManagerSettings* settings_ = nullptr;
};
