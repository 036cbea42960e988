#pragma once

#include <string>

#include "platform/engine/Signal.h"

// Process-wide settings that the game reads and sets.
struct Application {
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The game turns it off, as a phone build does; the desktop window
    // follows its own vsync option instead.
    static bool vSync();
    static void SetVSync(bool on);

    // Raised by the window: false when it loses the focus, is minimised or
    // is hidden; true when it has the focus again.
    static inline Signal<bool> focusChanged;

    // Asks the main loop to stop after this frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    // The folder for saves, logs and service records.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // Design data and scene layouts.
    static const std::string& contentPath();
    static void SetContentPath(std::string path);
    // A folder for throw-away files (shared pictures).
    static std::string temporaryCachePath();
};
