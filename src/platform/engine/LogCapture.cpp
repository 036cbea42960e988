/*
 * Searches the captured entries by plain, case-sensitive substring. Count adds one per matching
 * entry, however often the text occurs within that entry.
 */
#include "platform/engine/LogCapture.h"

bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (const LogEntry& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}
