#pragma once

// The scene the game starts in until the real start-up form exists: the
// placeholder city with a heartbeat that logs once a second of real time,
// and the managers that live from the first scene on.
struct BootScene {
    static constexpr const char* name = "Boot";
    static void Register();
};
