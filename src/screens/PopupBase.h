#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "screens/PopupUI.h"

class Animator;
class Button;

// The base of every popup. Opening slides the current form's widgets away
// (all but the gold display with `isViewGold`, none with `isHireUIForm`);
// closing runs the opener's one-shot `OnClosed` and, when asked, brings the
// widgets back. There is no count of open popups: any closing popup that
// shows the form brings its widgets back.
class PopupBase : public Component {
  public:
    PopupUI idPopup = PopupUI::None;
    Ref<Animator> animator;  // optional; receives the trigger "Open" on Show
    bool isOpened = false;
    bool isCloseByEscape = false;
    bool isViewGold = false;
    bool isHireUIForm = false;
    std::function<void()> OnClosed;  // set by the opener; run once by Close
    // Enter presses the first of these that is shown and can be pressed.
    std::vector<Ref<Button>> btn_Default;

    // Overrides call the base operation from their own.
    virtual void Show();
    virtual void Close(bool showUIForm);
};
