/*
 * Passes a click on to the listeners while the button is interactable.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Invoke();
}
