#pragma once

#include <functional>
#include <vector>

#include "persistence/FormUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Button;
class GameObject;
class TweenPosition;

// The base of every full-screen form. Showing a form fades the fake
// loading cover out (unless it arrives from another arena scene, where no
// cover was shown) and blocks input for a second. `twn_Pos` lists the
// widgets that slide away while a popup is open.
class FormBase : public Component {
  public:
    bool isOpened = false;
    FormUI idForm = FormUI::None;
    FormUI backForm = FormUI::None;
    std::vector<Ref<GameObject>> Obj_Popup;
    std::vector<Ref<GameObject>> obj_ListTut;
    std::vector<Ref<TweenPosition>> twn_Pos;
    Ref<TweenPosition> twn_Pos_Gold;  // may be empty
    bool isNotTwnStart = false;
    // Enter presses the first of these shown while no popup is open; the
    // pause key presses btn_Pause while it is shown.
    std::vector<Ref<Button>> btn_Default;
    Ref<Button> btn_Pause;
    std::function<void()> OnClosed;  // run once by Close; cleared by Show

    virtual void Show();
    virtual void Close();
};
