#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Free space on the filesystem of a folder, as an unprivileged writer may use
// it. Tests replace the probe to play a nearly full disk without filling one.
struct FreeSpace {
    using Probe = std::function<std::optional<uint64_t>(const std::string& folder)>;

    // Null when the filesystem cannot say.
    static std::optional<uint64_t> Bytes(const std::string& folder);
    // An empty probe goes back to asking the filesystem.
    static void SetProbe(Probe probe);
};
