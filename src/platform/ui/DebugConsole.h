#pragma once

// The in-game log viewer: an ImGui window listing the newest log entries.
// The BackQuote key toggles it; the game may show or hide it by call.
struct DebugConsole {
    static void Show();
    static void Hide();
    static void Toggle();
    static bool visible();
    // Draws it when visible, inside an ImGui frame (the UI system calls this).
    static void Draw();
};
