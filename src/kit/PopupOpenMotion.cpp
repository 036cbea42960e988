/*
 * Replays the panel zoom and dim fade on each enable, skipping an unset reference.
 */
#include "kit/PopupOpenMotion.h"

#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"

void PopupOpenMotion::OnEnable() {
    if (TweenScale* z = zoom.get()) z->PlayAToZ();
    if (TweenAlpha* d = dim.get()) d->PlayAToZ();
}
