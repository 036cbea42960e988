/*
 * Keeps the switch state and the graphic's visibility in step; SetIsOn stays silent when the value
 * is unchanged, while SetIsOnWithoutNotify reapplies it regardless.
 */
#include "platform/ui/Toggle.h"

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->gameObject()->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}
