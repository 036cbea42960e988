#pragma once

#include <cstdint>
#include <optional>

class Engine;

struct RunStats {
    int64_t frames = 0;
    uint64_t fixedSteps = 0;
    double simulatedSeconds = 0;
};

// Drives frames until the game quits or a bound is reached. With `fast`,
// each frame advances 1/targetFrameRate seconds without waiting; otherwise
// frames are capped at the target frame rate in real time (FramePacer).
struct MainLoop {
    static RunStats Run(Engine& engine, bool fast, std::optional<double> seconds,
                        std::optional<int64_t> frames);
};
