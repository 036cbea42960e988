#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One input event as a recording keeps it: what happened and on which frame.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        PadButtonDown,
        PadButtonUp,
        PadAxis,
    };
    int64_t frame = 0;
    Kind kind = Kind::PointerMove;
    float x = 0, y = 0;  // pointer events: screen pixels
    int device = 0;      // pad events: which pad
    int code = 0;        // key code, pad button or pad axis
    float value = 0;     // pad axis: -1 to 1
    std::string text;    // typed text, UTF-8
};

// A recorded run as its file holds it: the start-up values that decide play
// (name and value, in the order written) and every input event. The file is
// text, one item a line:
//
//   arena-replay <version>
//   <name> <value>              start-up values, up to "events"
//   events
//   <frame> <tag> <fields>      pd/pm/pu x y, kd/ku code, tx hex-utf8,
//                               bd/bu pad button, ax pad axis value
//   end <events> <checksum>     FNV-1a 64 of every byte before this line
class InputRecording {
  public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kMagic = "arena-replay";

    std::vector<std::pair<std::string, std::string>> values;
    std::vector<InputEvent> events;

    // The value of `name`; null when the file has none.
    const std::string* Value(const std::string& name) const;

    // Reads `path`; nothing, with one line in `error`, when it cannot be
    // read, is not a recording, is of another version or is damaged.
    static std::optional<InputRecording> Read(const std::string& path, std::string& error);

    // An event's line, without the newline; the fields round-trip exactly.
    static std::string Line(const InputEvent& e);
    // The event of `line`, or nothing.
    static std::optional<InputEvent> ParseLine(std::string_view line);
    // Bytes as lower-case hex, as the file keeps texts; and back (false
    // when `hex` is not that).
    static std::string ToHex(const std::string& bytes);
    static bool FromHex(std::string_view hex, std::string& bytes);
    // FNV-1a 64 of `bytes`, continued from `hash`.
    static uint64_t Checksum(std::string_view bytes, uint64_t hash = kChecksumStart);
    static constexpr uint64_t kChecksumStart = 14695981039346656037ull;
};
