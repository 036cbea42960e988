#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class LogLevel : uint8_t { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log: stderr, a ring buffer for the debug console, and a log file
// once one is opened. Safe to call from any thread.
struct Debug {
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Appends to this file from now on; returns false if it cannot be opened.
    static bool OpenLogFile(const std::string& path);
    static void CloseLogFile();
    // Keeps stderr quiet (tests and bots), the buffer and the file still fill.
    static void SetEchoToStderr(bool echo);

    // The newest entries, oldest first, at most `capacity` of them.
    static std::vector<LogEntry> Recent();
    static constexpr size_t capacity = 512;
};
