#pragma once

#include <imgui.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The ImGui font of the widgets, baked from a TrueType file (or the first
// face of a collection) with only the characters the game needs: Latin
// with Vietnamese, CJK punctuation, every character in the content files,
// and whatever later texts bring (added by Rebuild). Keeps start-up fast
// where the full Chinese range would take seconds.
class FontAtlas {
  public:
    static constexpr float kBakeSize = 40.0f;  // pixels

    // Loads into the current ImGui context; false with `error` when the file is missing or
    // not a font the baker can read safely (FontFileCheck).
    bool Load(const std::string& fontPath, const std::string& contentPath, std::string& error);
    // Adds characters and rebakes; false when none was new.
    bool Add(const std::set<unsigned>& codePoints);
    size_t glyphCount() const { return glyphs_.size(); }

    static void CollectText(const std::string& utf8, std::set<unsigned>& out);

  private:
    bool Bake();

    std::vector<uint8_t> bytes_;  // the checked font file
    std::set<unsigned> glyphs_;
    std::vector<ImWchar> ranges_;
};
