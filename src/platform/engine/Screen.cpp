/*
 * Holds the screen size in two file-local variables, 540 by 960 until SetSize replaces them.
 */
#include "platform/engine/Screen.h"

namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
void Screen::SetSize(int width, int height) {
    // A zero or negative side becomes 1.
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}
