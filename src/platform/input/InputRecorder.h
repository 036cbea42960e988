#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputRecording.h"

// Writes a recording as the run goes, so that a run that fails leaves what
// it had: the start-up values when opened, each event when it happens, the
// closing line (count and checksum) on Close.
class InputRecorder {
  public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates `path` with `values` (names without spaces, values without
    // line breaks); false with `error` when it cannot.
    bool Open(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& values, std::string& error);
    void Add(const InputEvent& e);
    // Writes the closing line; false with `error` when the file did not take it all.
    bool Close(std::string& error);

  private:
    void Write(const std::string& text);

    std::FILE* file_ = nullptr;
    std::string path_;
    uint64_t checksum_ = InputRecording::kChecksumStart;
    int64_t events_ = 0;
    bool failed_ = false;
};
