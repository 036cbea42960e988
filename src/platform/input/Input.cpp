/*
 * Keeps one shared record of the pointer and keys, which backends write through the Report calls
 * and game code reads through the getters. BeginFrame must come before a frame's reports, since it
 * wipes the down, up, key and text marks.
 */
#include "platform/input/Input.h"

#include <array>

namespace {
struct InputState {
    bool held = false;
    bool down = false;
    bool up = false;
    Vector3 position{};
    // Indexed by the KeyCode value, so its size must cover every enumerator.
    std::array<bool, 5> keysDown{};
    std::string text;
};
InputState& S() {
    static InputState state;
    return state;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().up;
}
Vector3 Input::mousePosition() {
    return S().position;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keysDown[static_cast<size_t>(key)];
}
const std::string& Input::inputString() {
    return S().text;
}

// Held and position carry over, so a drag lasts across frames without new reports.
void Input::BeginFrame() {
    InputState& s = S();
    s.down = s.up = false;
    s.keysDown.fill(false);
    s.text.clear();
}

void Input::ReportPointerDown(float x, float y) {
    InputState& s = S();
    s.position = {x, y, 0};
    s.held = true;
    s.down = true;
}

void Input::ReportPointerMove(float x, float y) {
    S().position = {x, y, 0};
}

void Input::ReportPointerUp(float x, float y) {
    InputState& s = S();
    s.position = {x, y, 0};
    s.held = false;
    s.up = true;
}

void Input::ReportKeyDown(KeyCode key) {
    S().keysDown[static_cast<size_t>(key)] = true;
}
void Input::ReportText(const std::string& utf8) {
    S().text += utf8;
}
void Input::Reset() {
    S() = InputState{};
}
