/*
 * Turns SDL controller events into key and stick reports for Input. Plug keeps the list of open
 * pads, and a removed pad is found there by its instance id. Axis and Button do not look at which
 * pad sent an event, so all pads share one stored stick position and one set of keys.
 */
#include "platform/backend/sdl/SdlGamepads.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/input/Input.h"

namespace {
std::optional<KeyCode> KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Return;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::Pause;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::Right;
        default:
            return std::nullopt;
    }
}

// The negative side of a Sint16 reaches one step further: -32768 / 32767 is just below -1, so the
// clamp brings it back to -1.
float Unit(Sint16 axis) {
    return std::clamp(axis / 32767.0f, -1.0f, 1.0f);
}
}  // namespace

void SdlGamepads::Plug(const SDL_ControllerDeviceEvent& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added pad `which` is a device index, good for opening but not for finding the pad
        // again later.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.which)) {
            open_.push_back(pad);
            const char* name = SDL_GameControllerName(pad);
            Debug::Log(std::string("gamepad: ") + (name ? name : "unnamed"));
        }
        return;
    }
    // Removed: `which` is the instance id. A pad pulled mid-steer lets go.
    auto gone = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.which;
    });
    // A pad that was never opened is not in the list, and its removal leaves the stick as it is.
    if (gone == open_.end()) return;
    SDL_GameControllerClose(*gone);
    open_.erase(gone);
    x_ = y_ = 0;
    Input::ReportStick(0, 0);
}

void SdlGamepads::Axis(const SDL_ControllerAxisEvent& e) {
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        x_ = Unit(e.value);
    else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY)
        y_ = Unit(e.value);
    else
        return;
    // SDL reports one axis per event, so the stored value supplies the other. Negating y makes up
    // positive.
    Input::ReportStick(x_, -y_);
}

void SdlGamepads::Button(const SDL_ControllerButtonEvent& e) {
    std::optional<KeyCode> key = KeyOf(e.button);
    if (!key) return;
    if (e.type == SDL_CONTROLLERBUTTONDOWN)
        Input::ReportKeyDown(*key, InputDevice::Gamepad);
    else
        Input::ReportKeyUp(*key);
}

void SdlGamepads::CloseAll() {
    for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
    open_.clear();
}
