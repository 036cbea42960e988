#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whether a font file is one the interface can bake: a TrueType font, or a
// collection whose first face is one. The glyph baker (stb_truetype, under
// ImGui) trusts its input, so a short file, an offset past the end, a missing
// table or a character map, glyph or composite it cannot read would make it
// read out of bounds, recurse without end or abort. Everything it will read
// is checked here first, with the rules it reads by: the character map it
// picks (the last Unicode one), glyph ids within the font, composites placed
// by offsets and without cycles, and a glyph for ImGui's fallback character.
// Fonts with CFF outlines are refused: the baker reads those without bounds.
struct FontFileCheck {
    static constexpr size_t kMaxBytes = size_t(256) << 20;

    // Empty when usable, else why not, as one line.
    static std::string Problem(const std::vector<uint8_t>& bytes);
    // Reads the file into `bytes` and checks it; empty when usable, else one
    // line naming the file and why it is not (a missing one included).
    static std::string Read(const std::string& path, std::vector<uint8_t>& bytes);
};
