#pragma once

#include <string>

#include "platform/engine/Vector2.h"

// Text measurement in the units of `fontSize`: the loaded UI font when there
// is one, else an estimate (half an em per narrow character, a full em per
// wide one) so that headless layout still computes.
struct TextMetrics {
    static Vector2 Measure(const std::string& utf8, float fontSize);
    static bool HasFont();
    // Decodes one code point at `i` and advances `i`; malformed bytes read as U+FFFD.
    static unsigned NextCodePoint(const std::string& utf8, size_t& i);
};
