#pragma once

#include <string>
#include <vector>

// A mono sound in memory: float samples in [-1, 1] at `frequency` Hz.
struct AudioClip {
    std::string name;
    int frequency = 44100;
    std::vector<float> samples;

    float length() const { return frequency > 0 ? float(samples.size()) / frequency : 0; }
};
