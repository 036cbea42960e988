#pragma once

// Size of the screen (window or headless surface) in pixels.
struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
};
