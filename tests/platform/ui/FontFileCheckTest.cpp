/*
 * Builds a tiny TrueType font byte by byte and uses it to hold the font check against ImGui's real
 * baker. The intact font, alone or inside a collection, must pass the check and bake to three
 * glyphs. Damaged copies must each be refused with the fitting message, and a truncated copy that
 * still passes must bake. TinyFont remembers where its tables start, so a test can overwrite one
 * exact field. BakedGlyphs() is meant for bytes that FontFileCheck::Problem() has accepted, so the
 * check has to come first.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/FontFileCheck.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Font files are big-endian, so the high byte goes first; bits above the low 16 are dropped.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v >> 16);
    Put16(b, v);
}
uint32_t Get32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
void Set16(Bytes& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
void Set32(Bytes& b, size_t at, uint32_t v) {
    Set16(b, at, v >> 16);
    Set16(b, at + 2, v);
}

// The smallest TrueType font the interface can bake: glyph 1 a square for
// '?' and 'A', glyph 2 a composite of it for 'B'.
struct TinyFont {
    Bytes bytes;
    std::map<std::string, size_t> at;  // where each table starts

    TinyFont() {
        std::map<std::string, Bytes> tables;
        Bytes& head = tables["head"];
        head.assign(54, 0);
        Set32(head, 0, 0x00010000);
        Set16(head, 18, 1000);  // units per em; glyph index form 0 (short)
        Bytes& hhea = tables["hhea"];
        hhea.assign(36, 0);
        Set32(hhea, 0, 0x00010000);
        Set16(hhea, 4, 800);
        Set16(hhea, 6, uint16_t(-200));
        Set16(hhea, 34, 3);
        Bytes& maxp = tables["maxp"];
        Put32(maxp, 0x00005000);
        Put16(maxp, 3);
        Bytes& hmtx = tables["hmtx"];
        // The high half, 500, is the advance width; the low half, the left side bearing, is 0.
        for (int g = 0; g < 3; ++g) Put32(hmtx, 500u << 16);
        Bytes& glyf = tables["glyf"];
        // Glyph 1: one contour through (0,0) (400,0) (400,400) (0,400).
        for (uint32_t v : {1u, 0u, 0u, 400u, 400u, 3u, 0u}) Put16(glyf, v);
        for (int i = 0; i < 4; ++i) glyf.push_back(1);  // on the curve, words
        // Coordinates are stored as steps from the previous point: x runs 0, 400, 400, 0.
        for (uint32_t dx : {0u, 400u, 0u, uint32_t(uint16_t(-400))}) Put16(glyf, dx);
        for (uint32_t dy : {0u, 0u, 400u, 0u}) Put16(glyf, dy);
        // The outline takes 14 + 4 + 16 = 34 bytes. Padding it to 36 fixes where glyph 2 starts,
        // which loca and glyph2() rely on.
        glyf.resize(36, 0);
        // Glyph 2: glyph 1 placed by a word offset.
        for (uint32_t v : {0xFFFFu, 0u, 0u, 400u, 400u, 0x0003u, 1u, 0u, 0u}) Put16(glyf, v);
        Bytes& loca = tables["loca"];
        // Short offsets count in units of two bytes: 18 is byte 36, and 27 is byte 54, the end of
        // the table. Glyph 0 starts and ends at 0, so it is empty.
        for (uint32_t v : {0u, 0u, 18u, 27u}) Put16(loca, v);
        Bytes& cmap = tables["cmap"];
        for (uint32_t v : {0u, 1u, 3u, 1u}) Put16(cmap, v);
        Put32(cmap, 12);
        // Format 4: '?' and 'A'..'B' to glyphs 1 and 2, and the closing 0xFFFF.
        for (uint32_t v : {4u, 40u, 0u, 6u, 4u, 1u, 2u}) Put16(cmap, v);
        for (uint32_t v : {0x3Fu, 0x42u, 0xFFFFu, 0u, 0x3Fu, 0x41u, 0xFFFFu}) Put16(cmap, v);
        // A delta is added to the character modulo 65536: 0x41 gives glyph 1, 0x42 gives glyph 2,
        // and 0xFFFF wraps to glyph 0.
        for (int d : {1 - 0x3F, 1 - 0x41, 1}) Put16(cmap, uint16_t(d));
        for (int i = 0; i < 3; ++i) Put16(cmap, 0);

        Put32(bytes, 0x00010000);
        for (uint32_t v : {uint32_t(tables.size()), 0u, 0u, 0u}) Put16(bytes, v);
        // Data starts after the 12-byte header and seven 16-byte records, at byte 124. Both loops
        // walk the map in the same tag order and round up to 4, so the recorded offsets match
        // where the data lands.
        size_t offset = 12 + tables.size() * 16;
        for (auto& [tag, data] : tables) {
            for (char c : tag) bytes.push_back(uint8_t(c));
            Put32(bytes, 0);
            Put32(bytes, uint32_t(offset));
            Put32(bytes, uint32_t(data.size()));
            at[tag] = offset;
            offset += (data.size() + 3) / 4 * 4;
        }
        for (auto& [tag, data] : tables) {
            bytes.insert(bytes.end(), data.begin(), data.end());
            bytes.resize((bytes.size() + 3) / 4 * 4, 0);
        }
    }
    size_t glyph2() const { return at.at("glyf") + 36; }
    // The character map and its arrays of three segments.
    size_t map() const { return at.at("cmap") + 12; }
    size_t ends() const { return map() + 14; }
    size_t starts() const { return map() + 22; }
    size_t deltas() const { return map() + 28; }
};

// ImGui's baker, as the window runs it, on bytes that passed the check.
int BakedGlyphs(const Bytes& bytes) {
    static const ImWchar ranges[] = {0x20, 0x7E, 0x4E00, 0x4E10, 0};
    ImGuiContext* context = ImGui::CreateContext();
    ImFontConfig config;
    // The bytes belong to the caller's vector; an owning atlas would try to free them.
    config.FontDataOwnedByAtlas = false;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* font = atlas->AddFontFromMemoryTTF(const_cast<uint8_t*>(bytes.data()),
                                               int(bytes.size()), 40.0f, &config, ranges);
    // -1 keeps a failed bake apart from a font that bakes to no glyphs.
    int glyphs = font && atlas->Build() ? font->Glyphs.Size : -1;
    ImGui::DestroyContext(context);
    return glyphs;
}

TEST(FontFileCheck, TheTinyFontAndItsCollectionPassAndBake) {
    TinyFont font;
    EXPECT_EQ(FontFileCheck::Problem(font.bytes), "");
    // One each for '?', 'A' and 'B'; the font maps no other character of the ranges.
    EXPECT_EQ(BakedGlyphs(font.bytes), 3);
    // The same face as the only one of a collection: every offset moves by 16.
    Bytes collection;
    Put32(collection, 0x74746366);  // "ttcf"
    Put32(collection, 0x00010000);
    Put32(collection, 1);
    Put32(collection, 16);
    collection.insert(collection.end(), font.bytes.begin(), font.bytes.end());
    // Table offsets count from the start of the file, not of the face, so the offset field, 8
    // bytes into each record, grows by the 16 bytes of collection header.
    for (size_t record = 16 + 12; record < 16 + 12 + font.at.size() * 16; record += 16)
        Set32(collection, record + 8, Get32(collection, record + 8) + 16);
    EXPECT_EQ(FontFileCheck::Problem(collection), "");
    EXPECT_EQ(BakedGlyphs(collection), 3);
}

// Each of these has the baker misread the font: read past the file or a
// table, recurse without end, abort on an assertion or size glyphs from
// nonsense.
TEST(FontFileCheck, RefusesWhatTheBakerWouldMisread) {
    TinyFont tiny;
    // `spoil` damages a copy of the good font, and `problem` is a part of the message that must
    // result. Positions taken from `tiny` fit the copy because the layout is the same. Directory
    // records are in tag order, so byte 12 is the first letter of 'cmap' and record 2 belongs to
    // 'head'. In the outline case, 300 as the last point's index claims 301 points in a glyph of
    // 36 bytes.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        const char* problem;
    } cases[] = {
        {"a directory past the end", [](Bytes& b) { Set16(b, 4, 500); },
         "its table directory runs past the end of the file"},
        {"a table past the end", [&](Bytes& b) { Set32(b, 12 + 16 * 2 + 12, 1u << 20); },
         "table lies past the end of the file"},
        {"no character map", [](Bytes& b) { b[12] = 'x'; }, "it has no 'cmap' table"},
        {"a collection face past the end",
         [](Bytes& b) {
             Bytes c;
             for (uint32_t v : {0x74746366u, 0x00010000u, 1u, 1u << 24}) Put32(c, v);
             b = c;
         },
         "face 0 of the collection starts past the end of the file"},
        {"CFF outlines", [](Bytes& b) { Set32(b, 0, 0x4F54544F); }, "CFF"},
        {"a glyph past the glyph table",
         [&](Bytes& b) { Set16(b, tiny.at.at("loca") + 6, 0x7FFF); },
         "glyph 2 lies outside the 'glyf' table"},
        {"an outline cut short", [&](Bytes& b) { Set16(b, tiny.at.at("glyf") + 10, 300); },
         "glyph 1 is cut short"},
        {"a composite of itself", [&](Bytes& b) { Set16(b, tiny.glyph2() + 12, 2); },
         "glyph 2 is built from itself"},
        {"a component placed by points", [&](Bytes& b) { Set16(b, tiny.glyph2() + 10, 1); },
         "glyph 2 places a component by matching points"},
        {"a character of a glyph the font lacks",
         [&](Bytes& b) { Set16(b, tiny.deltas() + 2, uint16_t(60 - 0x41)); },
         "its character map names glyph 60 of 3"},
        {"a wrong search header", [&](Bytes& b) { Set16(b, tiny.map() + 8, 8); },
         "wrong search header"},
        {"a character map format the baker cannot read", [&](Bytes& b) { Set16(b, tiny.map(), 2); },
         "format 2"},
        {"no fallback glyph",
         [&](Bytes& b) {
             // Moves the '?' segment to 0x40, still in order before 0x41, so that the map stays
             // well formed and just the '?' is lost.
             Set16(b, tiny.ends(), 0x40);
             Set16(b, tiny.starts(), 0x40);
         },
         "no glyph for '?'"},
        {"an inverted box", [&](Bytes& b) { Set16(b, tiny.at.at("glyf") + 6, uint16_t(-5)); },
         "glyph 1 has an inverted box"},
        {"no line height", [&](Bytes& b) { Set16(b, tiny.at.at("hhea") + 4, uint16_t(-200)); },
         "line height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = tiny.bytes;
        c.spoil(bytes);
        // An accepted font gives an empty message, which contains none of the expected texts, so
        // acceptance fails here too.
        EXPECT_NE(FontFileCheck::Problem(bytes).find(c.problem), std::string::npos)
            << FontFileCheck::Problem(bytes);
    }
}

// Whatever a cut leaves is either refused or baked without harm (the
// sanitizer build sees any stray read of the baker, StbBaker.c).
TEST(FontFileCheck, EveryTruncationIsRefusedOrSafe) {
    TinyFont tiny;
    // The last two bytes only pad 'maxp' from 6 to 8, so a cut there leaves each table whole. That
    // is why a cut font may pass, provided that it bakes.
    for (size_t size = 0; size < tiny.bytes.size(); ++size) {
        Bytes cut(tiny.bytes.begin(), tiny.bytes.begin() + std::ptrdiff_t(size));
        if (FontFileCheck::Problem(cut).empty()) {
            EXPECT_GT(BakedGlyphs(cut), 0) << size;
        }
    }
}

}  // namespace
