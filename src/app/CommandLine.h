#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the `arena` command line asks for. Each option is one row of the
// table in CommandLine.cpp (name, value, help, how it is read); the usage
// text is made from that table.
struct CommandLine {
    bool headless = false;
    bool fast = false;
    bool help = false;
    bool version = false;
    std::optional<double> seconds;  // finite, >= 0
    std::optional<int64_t> frames;  // >= 0
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string platform;
    int windowWidth = 540;  // [Limit: 64..8192]
    int windowHeight = 960;
    bool fullscreen = false;
    bool vsync = true;  // each frame waits for the display's refresh
    bool vsyncGiven = false;
    bool console = false;    // the developers' log console may be opened
    std::string screenshot;  // PNG of frame `frames`, then exit
    std::string font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string content;           // design data and scene layouts; empty: ContentFolder::Default()
    std::string scene;             // start in this registered scene instead of the start-up one
    std::optional<int> dumpMatch;  // map whose match set-up is printed (headless)
    std::optional<int> autoplay;   // matches or days the bot plays, then exit
    bool zombieCity = false;       // --mode zombie: autoplay plays Zombie City days
    bool modeGiven = false;
    std::string record;  // the autoplay run's input and start-up values are written here
    std::string replay;  // a recorded run played back without the bot

    // Parses argv; on a bad option returns nullopt and fills `error` with
    // one line. Numbers are plain decimals ("12", "0.5"): no sign, space,
    // hex, exponent past the double or infinity; paths and names are not
    // empty.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
