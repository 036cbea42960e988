#pragma once

// The window's address opener: SDL_OpenURL hands the address to the
// desktop's handler as one argument and runs no shell. Device::OpenURL checks
// the address before it gets here. A desktop has no handler for market:// or
// itms-apps:// addresses; the handler's complaint is its own.
struct SdlUrlOpener {
    // Installed for the window's lifetime; Remove goes back to logging only.
    static void Install();
    static void Remove();
};
