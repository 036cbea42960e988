/*
 * Measures text with the first ImGui font, or adds up an estimate per decoded character when no
 * font is ready.
 */
#include "platform/ui/TextMetrics.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

bool TextMetrics::HasFont() {
    return ImGui::GetCurrentContext() && ImGui::GetIO().Fonts->IsBuilt() &&
           !ImGui::GetIO().Fonts->Fonts.empty();
}

// The caller must keep `i` below the string's size, as the first byte is read unchecked.
unsigned TextMetrics::NextCodePoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned c = byte(i);
    // The lead byte tells how many bytes follow: 0xE4 >> 4 is 14, so two. A byte that cannot start
    // a character gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    unsigned cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Skipping a single byte lets decoding pick up again at the next one and keeps the
            // callers' loops moving.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

Vector2 TextMetrics::Measure(const std::string& utf8, float fontSize) {
    if (HasFont()) {
        ImVec2 s = ImGui::GetIO().Fonts->Fonts[0]->CalcTextSizeA(fontSize, FLT_MAX, 0, utf8.c_str(),
                                                                 utf8.c_str() + utf8.size());
        return {s.x, std::max(s.y, fontSize)};
    }
    float width = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned cp = NextCodePoint(utf8, i);
        width += cp >= 0x1100 ? fontSize : fontSize * 0.5f;
    }
    return {width, fontSize};
}
