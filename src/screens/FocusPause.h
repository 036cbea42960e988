#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"

// The desktop's counterpart of a phone game going to the background: when
// the window loses the focus or is minimised during a match (in play, or
// counting down to it), the global pause holds the game and the
// touch-to-resume layer waits for the player's first touch on coming back.
// Nothing happens on a menu, during a scene change, or while the game is
// held already (a popup that keeps the pause clears it itself). Sits on the
// screen manager's object.
class FocusPause : public Component {
  public:
    void Awake() override;

  private:
    void FocusLost();
    Subscription focus_;
};
