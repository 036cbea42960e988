#include "platform/storage/CacheFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Debug.h"

std::string CacheFolder::Resolve(const std::string& appName) {
    std::filesystem::path p;
    // A relative XDG_CACHE_HOME is invalid and ignored, as the desktop's rule
    // says: a file:// address needs a full path.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        p = std::filesystem::path(xdg) / appName;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        p = std::filesystem::path(home) / ".cache" / appName;
    else
        p = std::filesystem::temp_directory_path() / appName;
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) Debug::LogError("cannot create the cache folder " + p.string() + ": " + ec.message());
    return p.string();
}
