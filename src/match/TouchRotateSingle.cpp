#include "match/TouchRotateSingle.h"

#include "match/ArenaTouch.h"
#include "platform/input/Input.h"

void TouchRotateSingle::Awake() {
    eulerRotation = Vector3::zero();
}

// Read from the held state rather than the down and up edges: a frame may
// carry no physics step, and its edges would be missed.
void TouchRotateSingle::FixedUpdate() {
    if (!ArenaTouch::held()) {
        dragging = false;
        return;
    }
    Vector3 at = Input::mousePosition();
    if (!dragging || ArenaTouch::began()) {
        dragging = true;
        center = Input::pressPosition();
        return;
    }
    direction = at - center;
    // Still on the spot where it went down: no direction yet, keep the last.
    if (direction.sqrMagnitude() > 0) eulerRotation = {direction.x, 0, direction.y};
}
