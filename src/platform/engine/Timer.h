#pragma once

#include <functional>

#include "platform/engine/Sequence.h"

class Component;

struct Timer {
    // Runs `callback` once after `delay` seconds of game time, hosted by
    // `owner`: dropped if the owner is deactivated or destroyed first.
    static SequenceHandle Schedule(Component* owner, float delay, std::function<void()> callback);
};
