/*
 * Sends each message to stderr, the log file, the ring and the registered captures, as far as each
 * is in use. One mutex covers all of them, so messages from several threads arrive in the same
 * order everywhere. It is not recursive: code that holds it must not log.
 */
#include "platform/engine/Debug.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/engine/LogCapture.h"

namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> ring;
    FILE* file = nullptr;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Log(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(const std::string& message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s%s\n", Prefix(level), message.c_str());
        // Flushed after each message, so the last lines reach the file even if the program
        // crashes.
        std::fflush(s.file);
    }
    s.ring.push_back({level, message});
    // Each call adds one entry, so dropping one is enough: the 513th pushes out the oldest.
    if (s.ring.size() > capacity) s.ring.pop_front();
    for (LogCapture* c : s.captures) c->entries_.push_back({level, message});
}

bool Debug::OpenLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first; if the new one cannot be opened, file logging stops.
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Debug::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<LogEntry> Debug::Recent() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.ring.begin(), s.ring.end()};
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Write appends to this object through the stored pointer until the destructor erases it.
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Holding the lock means no Write is still appending to this capture when it goes away.
    std::erase(s.captures, this);
}
