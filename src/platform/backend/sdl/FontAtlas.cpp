/*
 * Keeps a growing set of code points and bakes it into ImGui's font atlas. Load checks the font
 * file, seeds the set from the base ranges and the content's JSON text, then bakes; Add extends
 * the set and bakes again from the same bytes. Load must therefore succeed before Add, and an
 * ImGui context must be current at each bake.
 */
#include "platform/backend/sdl/FontAtlas.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/FontFileCheck.h"
#include "platform/ui/TextMetrics.h"

namespace {
constexpr unsigned kBaseRanges[][2] = {
    {0x0020, 0x007E},  // ASCII
    {0x00A0, 0x017F},  // Latin-1 and Latin Extended-A
    {0x01A0, 0x01B0},  // o and u with horn
    {0x0300, 0x0323},  // combining accents
    {0x1EA0, 0x1EF9},  // Vietnamese
    {0x2000, 0x206F},  // general punctuation
    {0x3000, 0x303F},  // CJK symbols and punctuation
    {0xFF01, 0xFF5E},  // full-width forms
    {0xFFFD, 0xFFFD},  // replacement character
};
}  // namespace

// NextCodePoint moves `i` on, so the loop has no step of its own. ASCII is skipped because the
// base ranges hold its printable part.
void FontAtlas::CollectText(const std::string& utf8, std::set<unsigned>& out) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned cp = TextMetrics::NextCodePoint(utf8, i);
        if (cp >= 0x80 && cp <= 0xFFFF) out.insert(cp);
    }
}

bool FontAtlas::Load(const std::string& fontPath, const std::string& contentPath,
                     std::string& error) {
    // ImGui's baker trusts the file; it gets only bytes that passed the check.
    error = FontFileCheck::Read(fontPath, bytes_);
    if (!error.empty()) return false;
    std::error_code ec;
    for (auto& r : kBaseRanges)
        for (unsigned c = r[0]; c <= r[1]; ++c) glyphs_.insert(c);
    // A missing content directory is no error: the base ranges alone are baked.
    if (std::filesystem::is_directory(contentPath, ec)) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(contentPath, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            CollectText(text.str(), glyphs_);
        }
    }
    if (!Bake()) {
        error = "cannot read the font " + fontPath;
        return false;
    }
    return true;
}

bool FontAtlas::Add(const std::set<unsigned>& codePoints) {
    size_t before = glyphs_.size();
    for (unsigned c : codePoints)
        if (c >= 0x20 && c <= 0xFFFF) glyphs_.insert(c);
    // The set ignores duplicates, so an unchanged size means nothing new and spares a costly bake.
    if (glyphs_.size() == before) return false;
    return Bake();
}

// Rebuilds the whole atlas; Clear drops the earlier fonts, so ImFont pointers taken before a bake
// must not be used after it.
bool FontAtlas::Bake() {
    ranges_.clear();
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        unsigned first = *it, last = *it;
        // Joins consecutive code points into one inclusive pair: 0x41, 0x42, 0x43, 0x50 become
        // 0x41-0x43 and 0x50-0x50.
        for (++it; it != glyphs_.end() && *it == last + 1; ++it) last = *it;
        ranges_.push_back(static_cast<ImWchar>(first));
        ranges_.push_back(static_cast<ImWchar>(last));
    }
    // ImGui reads pairs up to this zero. It keeps the pointer, not a copy, hence a member rather
    // than a local.
    ranges_.push_back(0);
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.FontNo = 0;
    config.FontDataOwnedByAtlas = false;  // bytes_ stays ours, for every rebake
    ImFont* font = atlas->AddFontFromMemoryTTF(bytes_.data(), int(bytes_.size()), kBakeSize,
                                               &config, ranges_.data());
    return font && atlas->Build();
}
