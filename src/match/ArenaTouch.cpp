/*
 * Counts a primary press as an arena touch unless it started on a widget; without a UISystem every
 * press counts.
 */
#include "match/ArenaTouch.h"

#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"

namespace {
bool OnWidget() {
    UISystem* ui = UISystem::Current();
    return ui && ui->pressStartedOnWidget();
}
}  // namespace

bool ArenaTouch::held() {
    return Input::GetMouseButton(0) && !OnWidget();
}

bool ArenaTouch::began() {
    return Input::GetMouseButtonDown(0) && !OnWidget();
}
