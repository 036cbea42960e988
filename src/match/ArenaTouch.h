#pragma once

// The finger on the arena: the primary pointer held by a press that did not
// land on a widget. A press on a HUD button or on a popup belongs to the
// widgets for as long as it is held, so it neither steers the fighter nor
// counts as a touch that stops a throw.
struct ArenaTouch {
    static bool held();
    // The press began this frame.
    static bool began();
};
