/*
 * Holds the current device as a plain pointer it does not own, and takes the screen size from
 * Screen.
 */
#include "platform/render/RenderDevice.h"

#include "platform/engine/Screen.h"

namespace {
RenderDevice* g_device = nullptr;
}

RenderDevice* RenderDevice::Current() {
    return g_device;
}
void RenderDevice::SetCurrent(RenderDevice* device) {
    g_device = device;
}
int RenderDevice::ScreenWidth() {
    return Screen::width();
}
int RenderDevice::ScreenHeight() {
    return Screen::height();
}
