/*
 * Keeps log entries in a private list that Debug can reach as a friend, with substring queries for
 * reading it. The reference from entries() must not outlive the capture.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Debug.h"

// Collects every log message written while it lives, for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    int Count(const std::string& text) const;

  private:
    friend struct Debug;
    std::vector<LogEntry> entries_;
};
