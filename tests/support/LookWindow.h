#pragma once

#include <string>

class Engine;
class GameObject;

// The shared set-up of the look tools, which show screens in a real window
// and write one frame as a PNG: `TOOL WIDTHxHEIGHT VIEW OUT.png`.
struct LookWindow {
    struct Args {
        int width = 0;  // window size in pixels
        int height = 0;
        std::string view;
        std::string out;  // the PNG to write
    };

    // False, with `usage` on stderr, when the command line does not fit.
    static bool ReadArgs(int argc, char** argv, const char* usage, Args& args);
    // Adds an SDL window to `engine` that writes `args.out` at the end of
    // frame `shotFrame`, then the platform systems. `contentPath` is scanned
    // for the characters the font needs (empty: none). False, with
    // "tool: error" on stderr, when there is no display, GL or font.
    static bool Open(Engine& engine, const char* tool, const Args& args, int shotFrame,
                     const std::string& contentPath = "");
    // A busy checkered stand-in for the live arena, filling `canvas`.
    static void AddArena(GameObject* canvas);
};
