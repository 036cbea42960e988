/*
 * Defines the text format of a replay, both ways. Line turns an event into one line of
 * space-separated fields and ParseLine reads it back, sharing one tag table and the small number
 * and hex helpers. Read loads a whole file and walks it in order: format line, start-up values,
 * the events marker, the events, then a closing line whose count and checksum must agree with what
 * came before. A failure at any stage gives no recording and a message saying why.
 */
#include "platform/input/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

struct Tag {
    InputEvent::Kind kind;
    const char* name;
};
// Used for writing and for reading, so the names must stay unique and changing one makes existing
// recordings unreadable.
constexpr std::array<Tag, 9> kTags = {{
    {InputEvent::Kind::PointerDown, "pd"},
    {InputEvent::Kind::PointerMove, "pm"},
    {InputEvent::Kind::PointerUp, "pu"},
    {InputEvent::Kind::KeyDown, "kd"},
    {InputEvent::Kind::KeyUp, "ku"},
    {InputEvent::Kind::Text, "tx"},
    {InputEvent::Kind::PadButtonDown, "bd"},
    {InputEvent::Kind::PadButtonUp, "bu"},
    {InputEvent::Kind::PadAxis, "ax"},
}};

bool IsPointer(InputEvent::Kind k) {
    return k == InputEvent::Kind::PointerDown || k == InputEvent::Kind::PointerMove ||
           k == InputEvent::Kind::PointerUp;
}
bool IsKey(InputEvent::Kind k) {
    return k == InputEvent::Kind::KeyDown || k == InputEvent::Kind::KeyUp;
}
bool IsButton(InputEvent::Kind k) {
    return k == InputEvent::Kind::PadButtonDown || k == InputEvent::Kind::PadButtonUp;
}

// The to_chars form ignores the locale and gives a float the shortest text that reads back as the
// same value, so a replay gets exactly the recorded numbers.
template <class T>
std::string Number(T n) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, n);
    return std::string(text, end);
}

// Splits `line` at single spaces.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // The test includes the end of the line, so a trailing space yields a last empty field, and
    // two spaces in a row yield an empty one between them. The views point into `line` and must
    // not outlive it.
    while (start <= line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string_view::npos) space = line.size();
        fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return fields;
}

// Succeeds only when the whole text is the number: "12x" fails, though `out` may already hold 12
// by then.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Needed because from_chars also accepts "inf" and "nan".
bool ReadFinite(std::string_view text, float& out) {
    return ReadNumber(text, out) && std::isfinite(out);
}

}  // namespace

// The first match wins if a name occurs twice. The pointer leads into `values` and lasts only
// until that list changes.
const std::string* InputRecording::Value(const std::string& name) const {
    for (const auto& [n, v] : values)
        if (n == name) return &v;
    return nullptr;
}

std::string InputRecording::ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // Going through unsigned char keeps bytes above 127 from turning into negative indexes: 0xe9
    // becomes "e9". Hex also keeps spaces and line breaks in typed text from splitting the line.
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

bool InputRecording::FromHex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // Both digits must be consumed, so "4g" fails although its first digit is valid. On
        // failure `bytes` keeps the pairs decoded so far.
        if (ec != std::errc() || end != hex.data() + i + 2) return false;
        bytes += static_cast<char>(value);
    }
    return true;
}

// Passing the previous result as `hash` continues the sum, so hashing a file piece by piece, as
// InputRecorder does, equals hashing it in one go as Read does.
uint64_t InputRecording::Checksum(std::string_view bytes, uint64_t hash) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A key event with code 3 in frame 12 becomes "12 kd 3"; pad events put the device before the
// code, and an axis adds its value at the end.
std::string InputRecording::Line(const InputEvent& e) {
    std::string line = Number(e.frame) + " ";
    for (const Tag& tag : kTags)
        if (tag.kind == e.kind) line += tag.name;
    if (IsPointer(e.kind)) return line + " " + Number(e.x) + " " + Number(e.y);
    if (IsKey(e.kind)) return line + " " + Number(e.code);
    if (e.kind == InputEvent::Kind::Text) return line + " " + ToHex(e.text);
    line += " " + Number(e.device) + " " + Number(e.code);
    if (e.kind == InputEvent::Kind::PadAxis) line += " " + Number(e.value);
    return line;
}

std::optional<InputEvent> InputRecording::ParseLine(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    InputEvent e;
    // Every kind has at least three fields; the exact number is checked per kind below, so surplus
    // fields are refused too.
    if (f.size() < 3 || !ReadNumber(f[0], e.frame) || e.frame < 0) return std::nullopt;
    const Tag* tag = nullptr;
    for (const Tag& t : kTags)
        if (f[1] == t.name) tag = &t;
    if (!tag) return std::nullopt;
    e.kind = tag->kind;
    bool ok = false;
    if (IsPointer(e.kind))
        ok = f.size() == 4 && ReadFinite(f[2], e.x) && ReadFinite(f[3], e.y);
    else if (IsKey(e.kind))
        ok = f.size() == 3 && ReadNumber(f[2], e.code) && e.code >= 0;
    else if (e.kind == InputEvent::Kind::Text)
        ok = f.size() == 3 && FromHex(f[2], e.text);
    else if (IsButton(e.kind))
        ok = f.size() == 4 && ReadNumber(f[2], e.device) && ReadNumber(f[3], e.code) &&
             e.device >= 0 && e.code >= 0;
    else
        ok = f.size() == 5 && ReadNumber(f[2], e.device) && ReadNumber(f[3], e.code) &&
             ReadFinite(f[4], e.value) && e.device >= 0 && e.code >= 0 && std::abs(e.value) <= 1;
    if (!ok) return std::nullopt;
    return e;
}

std::optional<InputRecording> InputRecording::Read(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as they were written, which the checksum depends on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string damaged = "the replay " + path + " is damaged: ";

    size_t at = 0, lineNumber = 0;
    auto next = [&](std::string_view& line) {
        if (at >= bytes.size()) return false;
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) return false;  // a line cut short
        line = std::string_view(bytes).substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        return true;
    };
    std::string_view line;
    const std::string magic = std::string(kMagic) + " ";
    if (!next(line) || line.substr(0, magic.size()) != magic) {
        error = path + " is not an arena replay";
        return std::nullopt;
    }
    int version = 0;
    if (!ReadNumber(line.substr(magic.size()), version)) {
        error = damaged + "its format version is no number";
        return std::nullopt;
    }
    // Checked before anything else is parsed, so a file in another format is reported as such and
    // not as damaged.
    if (version != kVersion) {
        error = "the replay " + path + " has format version " + std::to_string(version) +
                "; this arena plays version " + std::to_string(kVersion);
        return std::nullopt;
    }

    InputRecording r;
    auto fail = [&](const std::string& why) {
        error = damaged + "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    bool inEvents = false;
    size_t endLine = 0;
    while (true) {
        // Remembered because the checksum stops where the closing line begins.
        const size_t lineStart = at;
        if (!next(line)) {
            error = damaged + "it ends before its closing line";
            return std::nullopt;
        }
        if (!inEvents) {
            if (line == "events") {
                inEvents = true;
                continue;
            }
            // Only the first space separates, so a value may contain spaces itself; a name may not
            // be empty.
            const size_t space = line.find(' ');
            if (space == 0 || space == std::string_view::npos) return fail("no start-up value");
            r.values.emplace_back(line.substr(0, space), line.substr(space + 1));
            continue;
        }
        // Looked for only after the events marker, so a start-up value may be named "end".
        if (line.substr(0, 4) == "end ") {
            endLine = lineStart;
            break;
        }
        std::optional<InputEvent> e = ParseLine(line);
        if (!e) return fail("not an input event");
        // Equal frames are fine, and events of one frame keep their order in the file.
        if (!r.events.empty() && e->frame < r.events.back().frame)
            return fail("an event before the one above it");
        r.events.push_back(std::move(*e));
    }
    const std::vector<std::string_view> f = Fields(line);
    size_t count = 0;
    uint64_t checksum = 0;
    if (f.size() != 3 || !ReadNumber(f[1], count) ||
        std::from_chars(f[2].data(), f[2].data() + f[2].size(), checksum, 16).ptr !=
            f[2].data() + f[2].size())
        return fail("the closing line is not \"end <events> <checksum>\"");
    if (count != r.events.size()) return fail("the closing line counts other events");
    // Leaving the closing line out matches what the recorder had summed when it wrote that line.
    if (checksum != Checksum(std::string_view(bytes).substr(0, endLine)))
        return fail("the checksum does not match the contents");
    if (at != bytes.size()) return fail("more follows the closing line");
    return r;
}
