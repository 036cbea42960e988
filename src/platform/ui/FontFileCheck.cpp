/*
 * Rejects font bytes that the glyph baker could not read within bounds, returning the first
 * problem as text or an empty string for a usable font. Read loads a file and passes it to
 * Problem, which goes by the signature to find the face and hands it to Face::Check. The steps of
 * Check run in a fixed order, because later ones use members and bounds that earlier ones
 * established. The Bytes readers test nothing themselves, so a new read needs a length check ahead
 * of it.
 */
#include "platform/ui/FontFileCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {

// Packs four characters with the first in the highest byte, matching what U32 reads from the file:
// "OTTO" becomes 0x4F54544F. The string must hold at least four characters, which is why "CFF "
// keeps its trailing space.
constexpr uint32_t Tag(const char* t) {
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 |
           uint32_t(uint8_t(t[2])) << 8 | uint32_t(uint8_t(t[3]));
}

// The tag comes from the file and may hold any bytes, so those outside printable ASCII become '?'
// and the message stays on one readable line.
std::string Quoted(uint32_t tag) {
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = char((tag >> shift) & 0xFF);
        text += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return text + "'";
}

constexpr uint32_t kTrueType = 0x00010000;
constexpr uint32_t kAppleTrueType = Tag("true");
constexpr uint32_t kCff = Tag("OTTO");
constexpr uint32_t kCollection = Tag("ttcf");
const char* kCffOutlines = "it has CFF (OpenType) outlines; the interface needs TrueType outlines";

// Deeper composite chains or larger expanded outlines than any real font
// has would let the baker's recursion or allocations run away.
constexpr int kMaxComponentDepth = 32;
// Composites can grow exponentially while the file stays small: a 4-point outline doubled 18 times
// gives exactly 1048576 points, which still passes, and one more doubling is refused.
constexpr uint64_t kMaxOutlinePoints = uint64_t(1) << 20;
// A character's box in lines: at the interface's 40-pixel bake this keeps
// every glyph of the whole Basic Multilingual Plane within the atlas
// packer's integer sums.
constexpr int kMaxGlyphLines = 4;

// Big-endian reads at offsets that Has has vouched for.
struct Bytes {
    const std::vector<uint8_t>& d;
    // Subtracting from the size instead of adding offset and length keeps the sum from wrapping.
    // With 100 bytes, offset 90 allows length 10 but not 11, and offset 100 allows only length 0.
    bool Has(uint64_t offset, uint64_t length) const {
        return offset <= d.size() && length <= d.size() - offset;
    }
    uint8_t U8(uint64_t o) const { return d[o]; }
    uint16_t U16(uint64_t o) const { return uint16_t(d[o] << 8 | d[o + 1]); }
    int16_t S16(uint64_t o) const { return int16_t(U16(o)); }
    uint32_t U32(uint64_t o) const {
        return uint32_t(d[o]) << 24 | uint32_t(d[o + 1]) << 16 | uint32_t(d[o + 2]) << 8 |
               uint32_t(d[o + 3]);
    }
};

// The offset counts from the start of the file, not of the face, so it can be used directly even
// for a face inside a collection.
struct Table {
    uint64_t offset = 0, length = 0;
};

// One face, checked the way the baker will read it.
class Face {
  public:
    // Keeps a reference to `bytes`, which must outlive the face.
    Face(const Bytes& bytes, uint64_t start) : b_(bytes), start_(start) {}

    // Stops at the first failing step. Directory fills tables_, Metrics sets the glyph count and
    // line height, Glyphs sizes the per-glyph vectors, and CharacterMap marks mapped_ and picks
    // the map that Fallback searches. Moving a step forward would make it read unset members or
    // unchecked offsets.
    std::string Check() {
        std::string problem = Directory();
        if (problem.empty()) problem = Metrics();
        if (problem.empty()) problem = Glyphs();
        if (problem.empty()) problem = Composites();
        if (problem.empty()) problem = CharacterMap();
        if (problem.empty()) problem = Boxes();
        if (problem.empty()) problem = Fallback();
        return problem;
    }

  private:
    std::string Directory() {
        if (!b_.Has(start_, 12)) return "its face starts past the end of the file";
        uint32_t version = b_.U32(start_);
        if (version == kCff) return kCffOutlines;
        if (version != kTrueType && version != kAppleTrueType)
            return "its face has the unknown signature " + Quoted(version);
        uint16_t count = b_.U16(start_ + 4);
        if (count == 0) return "its table directory is empty";
        if (!b_.Has(start_ + 12, uint64_t(count) * 16))
            return "its table directory runs past the end of the file";
        // Each record takes 16 bytes, with the tag at 0, the offset at 8 and the length at 12.
        // Record 2 of a face at 0 therefore starts at 12 + 32 = 44. Every listed table is
        // bounds-checked, including those that no later step reads.
        for (uint16_t i = 0; i < count; ++i) {
            uint64_t record = start_ + 12 + uint64_t(i) * 16;
            uint32_t tag = b_.U32(record);
            Table table{b_.U32(record + 8), b_.U32(record + 12)};
            if (!b_.Has(table.offset, table.length))
                return "its " + Quoted(tag) + " table lies past the end of the file";
            // The baker reads a table at offset 0 as a missing one.
            if (table.offset == 0) return "its " + Quoted(tag) + " table overlaps its header";
            tables_.emplace(tag, table);  // the baker takes the first of a tag
        }
        if (!tables_.count(Tag("glyf")) && tables_.count(Tag("CFF "))) return kCffOutlines;
        for (const char* name : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"})
            if (!tables_.count(Tag(name))) return std::string("it has no '") + name + "' table";
        return "";
    }

    // Throws for an absent tag, so it is only for the seven tables whose presence Directory has
    // confirmed.
    const Table& T(const char* name) const { return tables_.at(Tag(name)); }

    // Each length test covers the furthest field read from that table: byte 50 of 'head', 4 of
    // 'maxp' and 34 of 'hhea', each two bytes wide.
    std::string Metrics() {
        const Table &head = T("head"), &maxp = T("maxp"), &hhea = T("hhea"), &hmtx = T("hmtx");
        if (head.length < 54) return "its 'head' table is too short";
        longLoca_ = b_.U16(head.offset + 50) == 1;
        if (b_.U16(head.offset + 50) > 1) return "its 'head' table has an unknown glyph index form";
        if (maxp.length < 6) return "its 'maxp' table is too short";
        glyphCount_ = b_.U16(maxp.offset + 4);
        if (glyphCount_ == 0) return "it has no glyphs";
        if (hhea.length < 36) return "its 'hhea' table is too short";
        // The descender is normally negative, so subtracting it adds its depth: 1900 and -500 give
        // 2400. Boxes uses this height as its yardstick, so zero or less would make that limit
        // meaningless.
        lineHeight_ = int(b_.S16(hhea.offset + 4)) - int(b_.S16(hhea.offset + 6));
        if (lineHeight_ <= 0) return "its line height (ascender minus descender) is not positive";
        uint32_t longMetrics = b_.U16(hhea.offset + 34);
        if (longMetrics == 0) return "its 'hhea' table counts no glyph metrics";
        // The first `longMetrics` glyphs take 4 bytes each and the remaining ones 2. With 100
        // glyphs and 40 long metrics that is 160 + 120 = 280 bytes.
        uint64_t need = uint64_t(longMetrics) * 4;
        if (glyphCount_ > longMetrics) need += uint64_t(glyphCount_ - longMetrics) * 2;
        if (hmtx.length < need) return "its 'hmtx' table is too short for its glyphs";
        return "";
    }

    // Walks 'loca', where a glyph's data runs from its own entry to the next one. That takes one
    // entry more than there are glyphs, so 100 glyphs in the short form need 202 bytes.
    std::string Glyphs() {
        const Table &loca = T("loca"), &glyf = T("glyf");
        uint64_t entry = longLoca_ ? 4 : 2;
        if (loca.length < (uint64_t(glyphCount_) + 1) * entry)
            return "its 'loca' table is too short for its glyphs";
        auto at = [&](uint32_t i) -> uint64_t {
            uint64_t o = loca.offset + i * entry;
            // The short form stores half the offset, so a stored 50 means byte 100 of 'glyf'.
            return longLoca_ ? b_.U32(o) : uint64_t(b_.U16(o)) * 2;
        };
        points_.assign(glyphCount_, 0);
        components_.assign(glyphCount_, {});
        outlineAt_.assign(glyphCount_, 0);
        mapped_.assign(glyphCount_, false);
        for (uint32_t g = 0; g < glyphCount_; ++g) {
            uint64_t from = at(g), to = at(g + 1);
            if (from > to || to > glyf.length)
                return "glyph " + std::to_string(g) + " lies outside the 'glyf' table";
            if (from == to) continue;  // no outline
            // Recorded as a file offset. It cannot be 0 for a glyph with data, because Directory
            // refuses tables at offset 0, and so 0 is free to mean no outline.
            outlineAt_[g] = glyf.offset + from;
            std::string problem = Glyph(g, glyf.offset + from, to - from);
            if (!problem.empty()) return "glyph " + std::to_string(g) + " " + problem;
        }
        return "";
    }

    // The 10-byte header holds the contour count and the box that Boxes reads later. A negative
    // count marks a composite glyph.
    std::string Glyph(uint32_t g, uint64_t at, uint64_t length) {
        if (length < 10) return "is shorter than its header";
        int16_t contours = b_.S16(at);
        return contours >= 0 ? Outline(g, at, length, uint16_t(contours))
                             : Components(g, at, length);
    }

    // Walks the outline as a decoder would, adding up the coordinate bytes its flags call for
    // without decoding the coordinates. `pos` and `length` are relative to the glyph, and `at`
    // turns them into file offsets.
    std::string Outline(uint32_t g, uint64_t at, uint64_t length, uint16_t contours) {
        if (contours == 0) return "";
        uint64_t pos = 10 + uint64_t(contours) * 2;
        if (pos + 2 > length) return "is cut short";
        int previous = -1, lastStart = 0;
        for (uint16_t c = 0; c < contours; ++c) {
            int end = b_.U16(at + 10 + uint64_t(c) * 2);
            // Contour ends are point indices and must rise strictly. Ends 3 and 7 describe points
            // 0-3 and 4-7, so lastStart becomes 4 and the outline has 8 points.
            if (end <= previous) return "has contour ends out of order";
            lastStart = previous + 1;
            previous = end;
        }
        uint64_t points = uint64_t(previous) + 1;
        // Skips the instruction bytes and their 2-byte length. That length may point past the
        // glyph. There is at least one point, so the loop below runs and tests `pos` before
        // reading a flag.
        pos += 2 + b_.U16(at + pos);
        uint64_t coordinates = 0;
        bool lastStartOnCurve = true;
        for (uint64_t i = 0; i < points;) {
            if (pos >= length) return "is cut short";
            uint8_t flags = b_.U8(at + pos++);
            uint64_t repeat = 1;
            // Bit 8 means the next byte counts further points with the same flags, so a count of 3
            // covers four points. The inner loop also stops at `points`, which cuts off a repeat
            // running past the last one.
            if (flags & 8) {
                if (pos >= length) return "is cut short";
                repeat += b_.U8(at + pos++);
            }
            for (; repeat > 0 && i < points; --repeat, ++i) {
                // A coordinate takes one byte when its short bit is set, none when it repeats the
                // previous value, and two otherwise. Flags 0x01 cost 4 bytes for x and y together,
                // while 0x33 cost 1, for x alone.
                coordinates += (flags & 2) ? 1 : (flags & 16) ? 0 : 2;
                coordinates += (flags & 4) ? 1 : (flags & 32) ? 0 : 2;
                if (i == uint64_t(lastStart)) lastStartOnCurve = flags & 1;
            }
        }
        if (pos + coordinates > length) return "is cut short";
        // The baker looks one point past a last contour that starts off the curve.
        if (uint64_t(lastStart) + 1 == points && !lastStartOnCurve)
            return "ends on a one-point contour off the curve";
        points_[g] = points;
        return "";
    }

    // Reads the part list of a composite and stores the glyph ids for Expand. An id may lie beyond
    // the glyph count here, since Expand skips such parts. Each pass advances at least 6 bytes, so
    // the length test also ends a list whose "more" bit never clears.
    std::string Components(uint32_t g, uint64_t at, uint64_t length) {
        uint64_t pos = 10;
        for (bool more = true; more;) {
            if (pos + 4 > length) return "is cut short";
            uint16_t flags = b_.U16(at + pos);
            uint16_t part = b_.U16(at + pos + 2);
            pos += 4;
            if (!(flags & 2)) return "places a component by matching points";
            // Offsets take 4 bytes as words or 2 as bytes, followed by an optional transform of 2,
            // 4 or 8 bytes. Flags 0x0023 mean word offsets, no transform and another part to come:
            // 8 bytes in all with the flags and id.
            pos += (flags & 1) ? 4 : 2;
            pos += (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
            if (pos > length) return "is cut short";
            components_[g].push_back(part);
            more = flags & 0x20;
        }
        return "";
    }

    // The state vector is shared by all the top-level calls, so a part used by many glyphs is
    // added up once.
    std::string Composites() {
        std::vector<uint8_t> state(glyphCount_, 0);  // 1 while expanding, 2 done
        for (uint32_t g = 0; g < glyphCount_; ++g)
            if (!Expand(g, 0, state))
                return "glyph " + std::to_string(g) +
                       " is built from itself or from too deep or too large a chain of components";
        return "";
    }

    // Sums the points of a glyph with its components into points_; false on
    // a cycle or past the limits.
    bool Expand(uint32_t g, int depth, std::vector<uint8_t>& state) {
        if (g >= glyphCount_ || state[g] == 2) return true;  // out of range: drawn as nothing
        if (state[g] == 1 || depth > kMaxComponentDepth) return false;
        // Marked before descending: meeting a glyph in state 1 again means that it contains
        // itself.
        state[g] = 1;
        for (uint16_t part : components_[g]) {
            if (!Expand(part, depth + 1, state)) return false;
            // The part is finished by now, so its entry already includes its own components.
            // Checking the limit after each addition keeps the running sum small.
            if (part < glyphCount_) points_[g] += points_[part];
            if (points_[g] > kMaxOutlinePoints) return false;
        }
        state[g] = 2;
        return true;
    }

    // Chooses the map to check and then passes it to the reader for its format. Map offsets count
    // from the start of 'cmap', and `room_` is what is left of that table, so each reader compares
    // sizes with `room_` instead of the file length.
    std::string CharacterMap() {
        const Table& cmap = T("cmap");
        if (cmap.length < 4) return "its 'cmap' table is too short";
        uint16_t count = b_.U16(cmap.offset + 2);
        if (4 + uint64_t(count) * 8 > cmap.length) return "its 'cmap' table is too short";
        std::optional<uint32_t> chosen;
        for (uint16_t i = 0; i < count; ++i) {
            uint64_t record = cmap.offset + 4 + uint64_t(i) * 8;
            uint16_t platform = b_.U16(record), encoding = b_.U16(record + 2);
            // The baker takes the last Unicode map.
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
                chosen = b_.U32(record + 4);
        }
        if (!chosen) return "it has no Unicode character map";
        // Widening to 64 bits keeps an offset near 2^32 from wrapping round to a small number. The
        // two bytes asked for here are the format field read next.
        if (*chosen + uint64_t(2) > cmap.length) return "its character map lies outside 'cmap'";
        map_ = cmap.offset + *chosen;
        room_ = cmap.length - *chosen;
        format_ = b_.U16(map_);
        switch (format_) {
            case 0:
                return ByteMap();
            case 4:
                return SegmentMap();
            case 6:
                return TrimmedMap();
            case 12:
            case 13:
                return GroupMap();
            default:
                return "its character map has format " + std::to_string(format_) +
                       ", which the interface cannot read";
        }
    }

    std::string Short() const { return "its character map is cut short"; }
    std::string PastGlyphs(uint64_t glyph) const {
        return "its character map names glyph " + std::to_string(glyph) + " of " +
               std::to_string(glyphCount_);
    }

    // The length field includes the 6-byte header, so 262 means 256 characters. A length of 6 or
    // less maps nothing.
    std::string ByteMap() {
        if (room_ < 6) return Short();
        int entries = int(b_.U16(map_ + 2)) - 6;
        if (entries > 0 && uint64_t(entries) + 6 > room_) return Short();
        for (int i = 0; i < entries; ++i)
            if (!Map(b_.U8(map_ + 6 + uint64_t(i))))
                return PastGlyphs(b_.U8(map_ + 6 + uint64_t(i)));
        return "";
    }

    std::string TrimmedMap() {
        if (room_ < 10) return Short();
        uint32_t entries = b_.U16(map_ + 8);
        if (10 + uint64_t(entries) * 2 > room_) return Short();
        for (uint32_t i = 0; i < entries; ++i)
            if (!Map(b_.U16(map_ + 10 + uint64_t(i) * 2)))
                return PastGlyphs(b_.U16(map_ + 10 + uint64_t(i) * 2));
        return "";
    }

    // Checks the map's header and arrays, then resolves each character of each segment just as
    // SegmentGlyphOf does. With n segments the last codes start at 14, and the first codes, deltas
    // and range offsets at 16 + 2n, 16 + 4n and 16 + 6n, which makes 16 + 8n bytes.
    std::string SegmentMap() {
        if (room_ < 14) return Short();
        uint32_t segments = b_.U16(map_ + 6) / 2;
        if (segments == 0 || b_.U16(map_ + 6) % 2) return "its character map has no segments";
        if (16 + uint64_t(segments) * 8 > room_) return Short();
        // The baker's binary search steps by these; right values keep it
        // within the segments.
        uint32_t power = 1, log = 0;
        while (power * 2 <= segments) power *= 2, ++log;
        // For 5 segments, power is 4 and log is 2, so the header must hold 8, 2 and 2.
        if (b_.U16(map_ + 8) != power * 2 || b_.U16(map_ + 10) != log ||
            b_.U16(map_ + 12) != segments * 2 - power * 2)
            return "its character map has a wrong search header";
        uint64_t covered = 0;
        for (uint32_t s = 0; s < segments; ++s) {
            uint32_t last = b_.U16(map_ + 14 + s * 2);
            uint32_t first = b_.U16(map_ + 16 + segments * 2 + s * 2);
            uint16_t delta = b_.U16(map_ + 16 + segments * 4 + s * 2);
            uint64_t rangeAt = map_ + 16 + segments * 6 + s * 2;
            uint16_t range = b_.U16(rangeAt);
            if (first > last) continue;  // never matches
            // Separate segments cover at most 0x10000 characters, so only overlapping ones can
            // pass this limit. It bounds the loop below for a file that repeats the full range
            // many times.
            covered += last - first + 1;
            if (covered > 0x20000) return "its character map has overlapping segments";
            // The counter is wider than 16 bits so that the loop ends when `last` is 0xFFFF.
            for (uint32_t cp = first; cp <= last; ++cp) {
                // The sum is meant to wrap at 16 bits: character 0x41 with delta 0xFFC3 gives
                // 0x10004, which is glyph 4.
                uint64_t glyph = uint16_t(cp + delta);
                if (range != 0) {
                    // The range offset counts from its own position in the file. With a range of
                    // 4, the second character of the segment is read 6 bytes after `rangeAt`.
                    uint64_t at = rangeAt + range + uint64_t(cp - first) * 2;
                    if (at + 2 > map_ + room_) return Short();
                    glyph = b_.U16(at);  // the baker does not add the delta here
                }
                if (!Map(glyph)) return PastGlyphs(glyph);
            }
        }
        return "";
    }

    // In format 12 the glyph ids rise along with the characters, while in format 13 a whole group
    // shares one glyph. The group count is held in 64 bits so that multiplying it by 12 cannot
    // wrap.
    std::string GroupMap() {
        if (room_ < 16) return Short();
        uint64_t groups = b_.U32(map_ + 12), covered = 0;
        if (16 + groups * 12 > room_) return Short();
        for (uint64_t i = 0; i < groups; ++i) {
            uint64_t group = map_ + 16 + i * 12;
            uint32_t first = b_.U32(group), last = b_.U32(group + 4);
            uint64_t glyph = b_.U32(group + 8);
            if (first > last) continue;  // never matches
            // Testing the highest glyph covers the whole group: characters 0x20 to 0x7E starting
            // at glyph 3 reach glyph 97, so the font needs 98. This is why the result of Map can
            // be ignored below.
            if (glyph + (format_ == 12 ? last - first : 0) >= glyphCount_)
                return PastGlyphs(glyph + (format_ == 12 ? last - first : 0));
            // ImGui asks for characters up to U+FFFF only.
            if (first > 0xFFFF) continue;
            covered += std::min<uint32_t>(last, 0xFFFF) - first + 1;
            if (covered > 0x20000) return "its character map has overlapping groups";
            for (uint32_t cp = first; cp <= std::min<uint32_t>(last, 0xFFFF); ++cp)
                Map(format_ == 12 ? glyph + cp - first : glyph);
        }
        return "";
    }

    // Notes a glyph the baker may be asked for; false when there is none such.
    bool Map(uint64_t glyph) {
        if (glyph >= glyphCount_) return false;
        mapped_[glyph] = true;
        return true;
    }

    // The baker sizes a glyph's picture by its box: an inverted or huge box
    // would break the atlas packing.
    std::string Boxes() const {
        for (uint32_t g = 0; g < glyphCount_; ++g) {
            // Only glyphs reached from the character map are measured. One used solely as a
            // component may have any box.
            if (!mapped_[g] || outlineAt_[g] == 0) continue;
            uint64_t at = outlineAt_[g];
            // The header stores the box as minimum x, minimum y, maximum x and maximum y from byte
            // 2 on. With a line height of 2400, a width of 9600 still passes and 9601 does not.
            int width = int(b_.S16(at + 6)) - int(b_.S16(at + 2));
            int height = int(b_.S16(at + 8)) - int(b_.S16(at + 4));
            if (width < 0 || height < 0)
                return "glyph " + std::to_string(g) + " has an inverted box";
            if (width > kMaxGlyphLines * lineHeight_ || height > kMaxGlyphLines * lineHeight_)
                return "glyph " + std::to_string(g) + " is far larger than a line";
        }
        return "";
    }

    // The baker's lookup of a character, on a map checked above.
    uint32_t GlyphOf(uint32_t cp) const {
        switch (format_) {
            case 0: {
                int entries = int(b_.U16(map_ + 2)) - 6;
                return int(cp) < entries ? b_.U8(map_ + 6 + cp) : 0;
            }
            case 6: {
                uint32_t first = b_.U16(map_ + 6), entries = b_.U16(map_ + 8);
                return cp >= first && cp < first + entries ? b_.U16(map_ + 10 + (cp - first) * 2)
                                                           : 0;
            }
            case 4:
                return SegmentGlyphOf(cp);
            default:
                return GroupGlyphOf(cp);
        }
    }

    // Repeats the baker's own search over the segment ends instead of a simpler scan, so an oddly
    // ordered map gives the same answer here as there. SegmentMap must have approved the header
    // values that drive the steps.
    uint32_t SegmentGlyphOf(uint32_t cp) const {
        uint32_t segments = b_.U16(map_ + 6) / 2;
        uint32_t range = b_.U16(map_ + 8) / 2, steps = b_.U16(map_ + 10);
        uint32_t shift = b_.U16(map_ + 12) / 2;
        uint64_t ends = map_ + 14, search = ends;
        // With ends 0x2F, 0x39, 0x5A, 0x7E and 0xFFFF, looking up 0x41 first moves one entry
        // ahead, because it is not below 0x39. The steps then compare it with 0x5A and 0x39 and
        // leave item 2, the segment ending at 0x5A.
        if (cp >= b_.U16(search + shift * 2)) search += shift * 2;
        search -= 2;
        for (; steps > 0; --steps) {
            range >>= 1;
            if (cp > b_.U16(search + range * 2)) search += range * 2;
        }
        search += 2;
        uint32_t item = uint32_t((search - ends) / 2);
        uint32_t first = b_.U16(map_ + 16 + segments * 2 + item * 2);
        // The search yields the nearest segment even for a character in a gap, so both ends are
        // tested.
        if (cp < first || cp > b_.U16(ends + item * 2)) return 0;
        uint64_t rangeAt = map_ + 16 + segments * 6 + item * 2;
        if (b_.U16(rangeAt) == 0) return uint16_t(cp + b_.U16(map_ + 16 + segments * 4 + item * 2));
        return b_.U16(rangeAt + b_.U16(rangeAt) + (cp - first) * 2);
    }

    // A binary search over groups of 12 bytes, with `high` exclusive, so a map with no groups
    // returns 0 at once.
    uint32_t GroupGlyphOf(uint32_t cp) const {
        uint64_t low = 0, high = b_.U32(map_ + 12);
        while (low < high) {
            uint64_t mid = low + (high - low) / 2, group = map_ + 16 + mid * 12;
            if (cp < b_.U32(group))
                high = mid;
            else if (cp > b_.U32(group + 4))
                low = mid + 1;
            else
                return format_ == 12 ? b_.U32(group + 8) + cp - b_.U32(group) : b_.U32(group + 8);
        }
        return 0;
    }

    // ImGui needs a glyph to stand in for missing characters.
    std::string Fallback() const {
        // One of the three is enough. Glyph 0 counts as missing, even if the map names it
        // explicitly.
        for (uint32_t cp : {0xFFFDu, uint32_t('?'), uint32_t(' ')})
            if (GlyphOf(cp) != 0) return "";
        return "it has no glyph for '?', ' ' or U+FFFD";
    }

    const Bytes& b_;
    uint64_t start_;
    std::map<uint32_t, Table> tables_;
    bool longLoca_ = false;
    uint32_t glyphCount_ = 0;
    int lineHeight_ = 0;
    std::vector<uint64_t> points_;  // outline points, components expanded
    std::vector<std::vector<uint16_t>> components_;
    std::vector<uint64_t> outlineAt_;  // 0: no outline
    std::vector<bool> mapped_;         // reached from the character map
    uint64_t map_ = 0, room_ = 0;      // the chosen character map and the bytes after it
    uint16_t format_ = 0;
};

}  // namespace

// Goes by the first four bytes. The size tests come first because the signature and the collection
// header are read without further checks.
std::string FontFileCheck::Problem(const std::vector<uint8_t>& bytes) {
    Bytes b{bytes};
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() > kMaxBytes) return "the file is larger than any font";
    if (bytes.size() < 12) return "the file is too short for a font";
    uint32_t signature = b.U32(0);
    if (signature == kTrueType || signature == kAppleTrueType || signature == kCff)
        return Face(b, 0).Check();
    if (signature != kCollection) return "it is not a TrueType font or collection";
    uint32_t version = b.U32(4);
    if (version != 0x00010000 && version != 0x00020000)
        return "it is a collection of an unknown version";
    uint32_t faces = b.U32(8);
    if (faces == 0) return "it is an empty collection";
    if (!b.Has(12, uint64_t(faces) * 4)) return "its list of faces runs past the end of the file";
    // Only the header position of the later faces is tested. The full check below covers the first
    // face alone.
    for (uint32_t i = 0; i < faces; ++i)
        if (!b.Has(b.U32(12 + uint64_t(i) * 4), 12))
            return "face " + std::to_string(i) +
                   " of the collection starts past the end of the file";
    return Face(b, b.U32(12)).Check();
}

// Uses error codes so that a path that cannot be queried becomes a message rather than an
// exception. `bytes` may be filled even when the font is refused, so callers must go by the
// returned text.
std::string FontFileCheck::Read(const std::string& path, std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return "font not found: " + path + " (install fonts-wqy-microhei or pass --font PATH)";
    std::string problem;
    uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // Tested before the size, which holds no real length when file_size failed.
    if (ec || !in) {
        problem = "it cannot be read";
    } else if (size > kMaxBytes) {
        problem = "the file is larger than any font";
    } else {
        bytes.resize(size_t(size));
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
        // A short read, such as from a file that shrank after it was measured, is refused before
        // the zero-filled rest could be taken for font data.
        problem =
            in.gcount() == std::streamsize(bytes.size()) ? Problem(bytes) : "it cannot be read";
    }
    if (problem.empty()) return "";
    return "the font " + path + " is not a usable TrueType font or collection: " + problem;
}
