/*
 * Streams a recording to disk line by line, with Write running each piece through the checksum on
 * its way to the file. Open writes the header and start-up values, Add appends events, and Close
 * seals the file.
 */
#include "platform/input/InputRecorder.h"

#include <cinttypes>
#include <cstring>

// Closes without sealing: a recording dropped before Close has no closing line, and
// InputRecording::Read turns it down.
InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::Open(const std::string& path,
                         const std::vector<std::pair<std::string, std::string>>& values,
                         std::string& error) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write the replay " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    Write(std::string(InputRecording::kMagic) + " " + std::to_string(InputRecording::kVersion) +
          "\n");
    for (const auto& [name, value] : values) Write(name + " " + value + "\n");
    Write("events\n");
    return true;
}

void InputRecorder::Add(const InputEvent& e) {
    if (!file_) return;
    Write(InputRecording::Line(e) + "\n");
    ++events_;
}

bool InputRecorder::Close(std::string& error) {
    if (!file_) return true;
    char end[64];
    // Formatted before Write runs, so the checksum covers everything above this line but not the
    // line itself.
    std::snprintf(end, sizeof end, "end %" PRId64 " %016" PRIx64 "\n", events_, checksum_);
    Write(end);
    failed_ |= std::fclose(file_) != 0;
    file_ = nullptr;
    if (failed_) error = "the replay " + path_ + " could not be written whole";
    return !failed_;
}

void InputRecorder::Write(const std::string& text) {
    checksum_ = InputRecording::Checksum(text, checksum_);
    failed_ |= std::fwrite(text.data(), 1, text.size(), file_) != text.size();
}
