#pragma once

#include <string>

#include "platform/engine/Vector3.h"

enum class KeyCode { Escape, BackQuote, Return, Backspace, Space };

// The primary pointer (mouse button 0 or the first finger) and the keys, as
// seen in the current frame. Positions are screen pixels, origin bottom left.
struct Input {
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool GetKeyDown(KeyCode key);
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& inputString();

    // Backends report what happened since the last frame through these.
    static void BeginFrame();
    static void ReportPointerDown(float x, float y);
    static void ReportPointerMove(float x, float y);
    static void ReportPointerUp(float x, float y);
    static void ReportKeyDown(KeyCode key);
    static void ReportText(const std::string& utf8);
    static void Reset();
};
