#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

// An on/off switch: a click flips `isOn` and reports the new value. The
// `graphic` (a check mark) is shown only while on.
class Toggle : public Selectable {
  public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick() override;
    void Start() override { SetIsOnWithoutNotify(isOn_); }

  private:
    bool isOn_ = true;
};
