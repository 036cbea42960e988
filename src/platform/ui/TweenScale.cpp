/*
 * Writes the eased blend of both ends as the local scale.
 */
#include "platform/ui/TweenScale.h"

#include "platform/engine/Transform.h"

void TweenScale::Apply(float f) {
    transform()->SetLocalScale(from + (to - from) * f);
}
