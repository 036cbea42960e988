/*
 * Feeds the scripted pointer's input into each frame, between Input's opening and closing calls,
 * on a fixed-size screen.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/engine/Screen.h"
#include "platform/input/Input.h"

HeadlessBackend::HeadlessBackend(int width, int height) {
    Screen::SetSize(width, height);
    Input::Reset();
}

void HeadlessBackend::BeginFrame() {
    Input::BeginFrame();
    pointer_.Deliver();
    Input::EndEvents();
}
