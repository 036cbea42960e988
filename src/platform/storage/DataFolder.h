#pragma once

#include <string>

// Where the game keeps its saves, logs and service records.
struct DataFolder {
    // `override` when given, else $XDG_DATA_HOME/<app>, else
    // ~/.local/share/<app>. Creates it; returns the path.
    static std::string Resolve(const std::string& appName, const std::string& override = "");
};
