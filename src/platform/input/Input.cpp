/*
 * Keeps one shared input state that backends fill and game code queries. A frame runs BeginFrame,
 * then the reports, then EndEvents: the first clears the one-frame flags, the reports set them
 * again, and EndEvents turns held steering into a press, drag or lift of the same pointer fields.
 * The queries therefore answer alike for real and virtual presses. The virtualHeld flag settles
 * who owns the pointer, and while it is set the real pointer's reports are dropped.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>

#include "platform/engine/Screen.h"
#include "platform/engine/Vector2.h"

namespace {
// Sizes the key arrays from the last enumerator, so a new KeyCode belongs before Pause.
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Pause) + 1;
// How far the virtual pointer is dragged, as a share of the shorter side.
constexpr float kVirtualDrag = 0.1f;

struct InputState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool virtualHeld = false;
    Vector3 position{};
    Vector3 pressPosition{};
    std::array<bool, kKeys> keysDown{};
    std::array<bool, kKeys> keysHeld{};
    Vector2 stick{};
    bool typing = false;
    InputDevice device = InputDevice::Pointer;
    std::string text;
};
InputState& S() {
    static InputState state;
    return state;
}

void Down(InputState& s, float x, float y) {
    s.position = s.pressPosition = {x, y, 0};
    s.held = true;
    s.down = true;
}
void Up(InputState& s) {
    s.held = false;
    s.up = true;
}

bool Held(const InputState& s, KeyCode key) {
    return s.keysHeld[static_cast<size_t>(key)];
}

// The steering of the keys and the stick; zero when nothing steers.
Vector2 Steering(const InputState& s) {
    // Opposite keys cancel out, and typing silences the keys but not the stick. The sum may be
    // longer than 1; EndEvents uses only its direction.
    Vector2 steer{};
    if (!s.typing) {
        steer.x = float(Held(s, KeyCode::Right)) - float(Held(s, KeyCode::Left));
        steer.y = float(Held(s, KeyCode::Up)) - float(Held(s, KeyCode::Down));
    }
    if (s.stick.magnitude() >= Input::kStickDeadZone) steer = steer + s.stick;
    return steer;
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
Vector3 Input::pressPosition() {
    return S().pressPosition;
}
bool Input::pointerIsVirtual() {
    return S().virtualHeld;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keysDown[static_cast<size_t>(key)];
}
bool Input::GetKey(KeyCode key) {
    return Held(S(), key);
}
InputDevice Input::lastDevice() {
    return S().device;
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::BeginFrame() {
    InputState& s = S();
    // Held keys, position and stick carry over, so a backend only has to report changes.
    s.down = s.up = false;
    s.keysDown.fill(false);
    s.text.clear();
}

void Input::ReportPointerDown(float x, float y) {
    InputState& s = S();
    if (s.virtualHeld) return;
    Down(s, x, y);
    s.device = InputDevice::Pointer;
}

void Input::ReportPointerMove(float x, float y) {
    InputState& s = S();
    if (!s.virtualHeld) s.position = {x, y, 0};
}

void Input::ReportPointerUp(float x, float y) {
    InputState& s = S();
    // A release counts only when a real press came before it.
    if (s.virtualHeld || !s.held) return;
    s.position = {x, y, 0};
    Up(s);
}

void Input::ReportKeyDown(KeyCode key, InputDevice from) {
    InputState& s = S();
    s.keysDown[static_cast<size_t>(key)] = true;
    s.keysHeld[static_cast<size_t>(key)] = true;
    if (key != KeyCode::BackQuote && !s.typing) s.device = from;
}

void Input::ReportKeyUp(KeyCode key) {
    S().keysHeld[static_cast<size_t>(key)] = false;
}

void Input::ReportStick(float x, float y) {
    InputState& s = S();
    s.stick = {x, y};
    if (s.stick.magnitude() >= kStickDeadZone) s.device = InputDevice::Gamepad;
}

void Input::ReportText(const std::string& utf8) {
    S().text += utf8;
}

void Input::EndEvents() {
    InputState& s = S();
    Vector2 steer = Steering(s);
    const bool steering = steer.sqrMagnitude() > 0;
    const Vector3 middle{Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
    if (!s.virtualHeld) {
        // A press and its first drag in separate frames, as a finger makes them.
        if (steering && !s.held) {
            Down(s, middle.x, middle.y);
            s.virtualHeld = true;
        }
        return;
    }
    if (!steering) {
        s.virtualHeld = false;
        Up(s);
        return;
    }
    // Still the frame of the press: down stays set until the next BeginFrame, and the drag starts
    // after that.
    if (s.down) return;
    // On a 1920 by 1080 screen the reach is 108 pixels, so steering right puts the pointer at
    // (1068, 540) however far the stick is tilted.
    float reach = kVirtualDrag * float(std::min(Screen::width(), Screen::height()));
    Vector2 to = steer.normalized() * reach;
    s.position = {middle.x + to.x, middle.y + to.y, 0};
}

void Input::SetTyping(bool typing) {
    S().typing = typing;
}

void Input::Reset() {
    // Whatever was held is forgotten without an up being raised.
    S() = InputState{};
}
