/*
 * Takes the first location that is set, creates it with its parents and returns its path; a failed
 * creation is only logged, so the returned folder may not exist.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Debug.h"

std::string DataFolder::Resolve(const std::string& appName, const std::string& override) {
    std::filesystem::path p;
    if (!override.empty()) {
        // Used as given, without appending appName.
        p = override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        p = std::filesystem::path(xdg) / appName;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        p = std::filesystem::path(home) / ".local" / "share" / appName;
    } else {
        p = std::filesystem::path(".") / appName;
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) Debug::LogError("cannot create the data folder " + p.string() + ": " + ec.message());
    return p.string();
}
