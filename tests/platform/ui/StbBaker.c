/* The glyph baker that ImGui calls, built into the tests from the same
   Debian headers, so that the sanitizer build checks every read it makes of
   a test font (the shared library is not instrumented). */
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <stb_truetype.h>
