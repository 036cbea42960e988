#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class TweenAlpha;

// What the form and popup bases ask of their scene's screen manager. The
// scene's manager derives from it and calls `ScreenHost::Awake` from its own
// Awake, which makes it `current`; a scene without one leaves the bases
// working on their own objects only.
class ScreenHost : public Component {
  public:
    static inline Ref<ScreenHost> current;

    // Slides the current form's widgets out (`isHide`) or back in, and the
    // gold display with them when `includeGold`.
    virtual void HideForm(bool isHide, bool includeGold) = 0;
    // Swallows touches for at least `second` seconds of game time.
    virtual void BlockInput(float second) = 0;
    // The fade of the fake loading cover; null when the scene has none.
    virtual TweenAlpha* fakeLoadingCover() const = 0;
    // Whether the scene's form is an arena form (main menu and match HUD).
    virtual bool hasFormGamePlay() const = 0;

    void Awake() override { current = this; }
};
