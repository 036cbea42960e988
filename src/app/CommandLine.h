#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the `arena` command line asks for.
struct CommandLine {
    bool headless = false;
    bool fast = false;
    bool help = false;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string platform;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::string screenshot;  // PNG of frame `frames`, then exit
    std::string font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string content;           // design data and scene layouts; empty: the built-in folder
    std::string scene;             // start in this registered scene instead of the start-up one
    std::optional<int> dumpMatch;  // map whose match set-up is printed (headless)
    std::optional<int> autoplay;   // Survival matches the bot plays, then exit

    // Parses argv; on a bad option returns nullopt and fills `error`.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
