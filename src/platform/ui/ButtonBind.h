#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

// Calls `method` on `target` at each click of `button`, for as long as the
// target lives: a click after it is destroyed does nothing.
template <class T, class M>
void Bind(const Ref<Button>& button, const Ref<T>& target, void (M::*method)()) {
    if (Button* b = button.get())
        b->onClick.AddListener([target, method] {
            if (T* t = target.get()) (t->*method)();
        });
}

template <class T, class M>
void Bind(const Ref<Button>& button, T* target, void (M::*method)()) {
    Bind(button, Ref<T>(target), method);
}
