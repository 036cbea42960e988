/*
 * Writes input events with InputRecorder and reads them back with InputRecording::Read. One test
 * demands an exact round trip of header values and events. The other changes the bytes of a good
 * recording in one place at a time and expects Read to refuse it with a fitting one-line message.
 * Both use the same events, whose frames never go backwards, because the reader refuses an event
 * earlier than the one above it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputRecording.h"

namespace fs = std::filesystem;

namespace {

// Owns a file in the temporary folder, which is removed when the object goes out of scope.
struct TempFile {
    std::string path;
    TempFile() {
        std::string pattern = (fs::temp_directory_path() / "arena-rec-XXXXXX").string();
        // mkstemp replaces the X letters in place, creates the file and returns it open. Only the
        // path is needed, so the descriptor is closed at once.
        close(mkstemp(pattern.data()));
        path = pattern;
    }
    ~TempFile() { fs::remove(path); }
    std::string Bytes() const {
        // Binary mode keeps every byte as written, since the damage cases depend on exact
        // contents.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

InputEvent Event(int64_t frame, InputEvent::Kind kind) {
    InputEvent e;
    e.frame = frame;
    e.kind = kind;
    return e;
}

// One event of every kind, with values that only an exact round trip keeps.
std::vector<InputEvent> EveryKind() {
    using K = InputEvent::Kind;
    std::vector<InputEvent> events;
    for (K k : {K::PointerDown, K::PointerMove, K::PointerUp}) {
        InputEvent e = Event(3, k);
        // Neither value is a short decimal, so a writer that rounds to a few digits would fail the
        // comparison.
        e.x = 270.1f / 3;
        e.y = 1e-7f;
        events.push_back(e);
    }
    InputEvent key = Event(4, K::KeyDown);
    key.code = 2;
    events.push_back(key);
    key.kind = K::KeyUp;
    events.push_back(key);
    InputEvent text = Event(9, K::Text);
    // A character of several bytes, spaces and a line break: the break would split the event's
    // line if it were written as it is.
    text.text = "玩 a b\n";
    events.push_back(text);
    for (K k : {K::PadButtonDown, K::PadButtonUp, K::PadAxis}) {
        InputEvent e = Event(12, k);
        e.device = 1;
        e.code = 7;
        // Only the axis event carries a value; the buttons keep 0.
        e.value = k == K::PadAxis ? -0.3333333f : 0;
        events.push_back(e);
    }
    return events;
}

void Record(const std::string& path, const std::vector<InputEvent>& events) {
    InputRecorder recorder;
    std::string error;
    // The empty "scene" value must come back as an empty text, not as a missing key.
    ASSERT_TRUE(recorder.Open(path, {{"seed", "4"}, {"scene", ""}}, error)) << error;
    for (const InputEvent& e : events) recorder.Add(e);
    ASSERT_TRUE(recorder.Close(error)) << error;
}

}  // namespace

TEST(InputRecording, ARecordedFileReadsBackExactly) {
    TempFile file;
    const std::vector<InputEvent> events = EveryKind();
    Record(file.path, events);
    std::string error;
    auto r = InputRecording::Read(file.path, error);
    ASSERT_TRUE(r) << error;
    ASSERT_NE(r->Value("seed"), nullptr);
    EXPECT_EQ(*r->Value("seed"), "4");
    ASSERT_NE(r->Value("scene"), nullptr);
    EXPECT_EQ(*r->Value("scene"), "");
    // A key that was never recorded gives null, unlike "scene", which is present but empty.
    EXPECT_EQ(r->Value("mode"), nullptr);
    ASSERT_EQ(r->events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent &a = r->events[i], &b = events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        // Exact equality on floats is intended here; a near match would mean that digits were
        // lost.
        EXPECT_EQ(a.x, b.x) << i;
        EXPECT_EQ(a.y, b.y) << i;
        EXPECT_EQ(a.device, b.device) << i;
        EXPECT_EQ(a.code, b.code) << i;
        EXPECT_EQ(a.value, b.value) << i;
        EXPECT_EQ(a.text, b.text) << i;
    }
}

// Every way a file goes wrong is refused with one line that says how.
TEST(InputRecording, FilesOfAnotherVersionOrDamagedAreRefused) {
    TempFile good;
    Record(good.path, EveryKind());
    const std::string bytes = good.Bytes();
    // Searched from the back, so this finds the start of the closing line.
    const size_t end = bytes.rfind("end ");
    // Changes the first match in a copy of the good bytes. `from` must occur in them, because
    // replace throws when given the npos of a failed search.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string b = bytes;
        return b.replace(b.find(from), from.size(), to);
    };
    struct Case {
        std::string bytes;
        const char* message;
    };
    // "4 kd 3" is still a proper event, so only the checksum can notice it, while "4 kd x" cannot
    // be read as one. The closing line counts 9 events: three pointer, two key, one text and three
    // pad.
    const std::vector<Case> cases = {
        {"", "is not an arena replay"},
        {"seed 4\n", "is not an arena replay"},
        {replaced("arena-replay 1", "arena-replay 2"),
         "has format version 2; this arena plays version 1"},
        {replaced("arena-replay 1", "arena-replay x"), "is damaged: its format version"},
        {bytes.substr(0, end), "is damaged: it ends before its closing line"},
        {bytes.substr(0, bytes.size() - 1), "is damaged: it ends before its closing line"},
        {bytes.substr(0, bytes.size() / 2), "is damaged: it ends before its closing line"},
        {replaced("4 kd 2", "4 kd 3"), "the checksum does not match"},
        {replaced("4 kd 2", "4 kd x"), "not an input event"},
        {replaced("9 tx", "2 tx"), "an event before the one above it"},
        {replaced("end 9 ", "end 8 "), "the closing line counts other events"},
        {bytes + "3 pm 1 1\n", "more follows the closing line"},
    };
    for (const Case& c : cases) {
        TempFile file;
        file.Write(c.bytes);
        std::string error;
        EXPECT_FALSE(InputRecording::Read(file.path, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(InputRecording::Read(good.path + ".missing", error));
    EXPECT_NE(error.find("cannot read the replay"), std::string::npos) << error;
}
