#pragma once

#include <string>

// Where the game puts files it can lose: $XDG_CACHE_HOME/<app>, else
// ~/.cache/<app>. Created on the way; the path is returned either way.
struct CacheFolder {
    static std::string Resolve(const std::string& appName);
};
