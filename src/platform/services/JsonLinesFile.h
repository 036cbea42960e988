#pragma once

#include <string>

#include "platform/json/Json.h"

// Appends one JSON record per line to a file in the data folder. Opened and
// closed on every record, so that a crash loses at most the line being
// written and a change of data folder (tests) is followed at once. A record
// that would leave less free space than the save needs
// (StoredSettings::reserveBytes) is skipped, logged once while space is short.
class JsonLinesFile {
  public:
    // `fileName` is relative to Application::dataPath().
    explicit JsonLinesFile(std::string fileName);

    std::string path() const;
    // A failed write is logged once per file, and the record dropped.
    void Append(const Json& record);

  private:
    std::string fileName_;
    bool warned_ = false;
    bool short_ = false;  // skipping for want of space
};
