/*
 * Plugs SDL_OpenURL in as the opener that Device::OpenURL calls after its address check; a failure
 * reported by SDL is logged and does not reach the caller.
 */
#include "platform/backend/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "platform/device/Device.h"
#include "platform/engine/Debug.h"

namespace {
void Open(const std::string& url) {
    Debug::Log("open URL " + url);
    if (SDL_OpenURL(url.c_str()) != 0)
        Debug::LogWarning(std::string("the address did not open (") + SDL_GetError() + ")");
}
}  // namespace

void SdlUrlOpener::Install() {
    Device::SetUrlOpener(Open);
}

void SdlUrlOpener::Remove() {
    Device::SetUrlOpener(nullptr);
}
