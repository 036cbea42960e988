#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

// Appends one JSON record per line to a file in the data folder, each record
// led by "time" (UTC, ISO 8601 with milliseconds) and "session"
// (ServiceSession::id()), so that the file reads as an analytics export.
// Opened and closed on every record, so that a crash loses at most the line
// being written and a change of data folder (tests) is followed at once. A
// record that would leave less free space than the save needs
// (StoredSettings::reserveBytes) is skipped, logged once while space is short.
//
// A record that would take the file past `maxBytes` first rotates it:
// `name.jsonl` becomes `name.1.jsonl`, `name.1.jsonl` becomes `name.2.jsonl`,
// and so on up to `keptFiles`, the oldest dropped.
class JsonLinesFile {
  public:
    struct Rotation {
        uint64_t maxBytes;
        int keptFiles;  // rotated files kept beside the current one, at least 1
    };
    static constexpr Rotation kServiceRotation{4u << 20, 4};

    // `fileName` is relative to Application::dataPath().
    explicit JsonLinesFile(std::string fileName, Rotation rotation = kServiceRotation);

    std::string path() const;
    // `name.<n>.jsonl`, the n-th newest rotated file (n from 1).
    std::string rotatedPath(int n) const;
    // A failed write is logged once per file, and the record dropped.
    void Append(const Json& record);

  private:
    void Rotate();

    std::string fileName_;
    Rotation rotation_;
    bool warned_ = false;
    bool rotateWarned_ = false;
    bool short_ = false;  // skipping for want of space
};
