#pragma once

#include <string>

#include "platform/engine/Vector3.h"

// Up, Down, Left and Right steer (WASD, the arrows, a pad's cross); Pause is
// P or a pad's start button; Return is Enter or a pad's A.
enum class KeyCode { Escape, BackQuote, Return, Backspace, Space, Up, Down, Left, Right, Pause };

// What the player last played with, for hints that picture it.
enum class InputDevice { Pointer, Keys, Gamepad };

// The primary pointer (mouse button 0 or the first finger) and the keys, as
// seen in the current frame. Positions are screen pixels, origin bottom left.
//
// Held steering keys or a tilted stick play as a finger too: while they
// steer, a virtual pointer is down at the middle of the screen and dragged
// from there in the steering direction; letting go of all of them lifts it.
// So everything that reads the pointer treats them as a touch. The real
// pointer and the virtual one do not mix: whichever went down first holds
// the pointer until it is lifted.
struct Input {
    // A stick tilted less than this (of full tilt) is at rest.
    static constexpr float kStickDeadZone = 0.25f;

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Where the pointer held now (or last) went down.
    static Vector3 pressPosition();
    // The pointer held now is the keys' or the stick's.
    static bool pointerIsVirtual();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static InputDevice lastDevice();
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& inputString();

    // Backends report what happened since the last frame through these, then
    // call EndEvents.
    static void BeginFrame();
    static void ReportPointerDown(float x, float y);
    static void ReportPointerMove(float x, float y);
    static void ReportPointerUp(float x, float y);
    static void ReportKeyDown(KeyCode key, InputDevice from = InputDevice::Keys);
    static void ReportKeyUp(KeyCode key);
    // The left stick, each axis -1 … 1, y up.
    static void ReportStick(float x, float y);
    static void ReportText(const std::string& utf8);
    // Moves the virtual pointer after the frame's events.
    static void EndEvents();
    // While a text field has the keys, letters and arrows do not steer.
    static void SetTyping(bool typing);
    static void Reset();
};
