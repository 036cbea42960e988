#pragma once

// The in-game log viewer: an ImGui window listing the newest log entries.
// It is the developers' and stays locked, whatever is pressed or called,
// until a developer switch allows it (the command line's --console or the
// content's developer flag). Once allowed the BackQuote key toggles it and
// the game may show or hide it by call. The state belongs to the current
// engine's UI system, so a new engine starts locked and closed.
struct DebugConsole {
    static void Allow();
    static bool allowed();
    static void Show();
    static void Hide();
    static void Toggle();
    static bool visible();
    // Draws it when visible, inside an ImGui frame (the UI system calls this).
    static void Draw();
};
