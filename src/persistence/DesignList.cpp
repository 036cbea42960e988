/*
 * Logs a failed design list lookup once per calling source line, so a lookup that keeps missing
 * does not flood the log.
 */
#include "persistence/DesignList.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"

void DesignList::LogMissOnce(const char* what, int64_t index, size_t size,
                             const std::source_location& where) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, uint32_t>> logged;
    {
        const std::lock_guard lock(mutex);
        // The key leaves out the index, so another bad index from the same line stays silent.
        if (!logged.emplace(where.file_name(), where.line()).second) return;
    }
    Debug::LogError(std::string("no ") + what + " " + std::to_string(index) + " in a list of " +
                    std::to_string(size) + " (" + where.file_name() + ":" +
                    std::to_string(where.line()) + ")");
}
