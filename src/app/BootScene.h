#pragma once

// The scene the game starts in until the real start-up form exists: the
// managers that live from the first scene on, and the placeholder city.
struct BootScene {
    static constexpr const char* name = "Boot";
    static void Register();
};
