#pragma once

#include <string>
#include <utility>
#include <vector>

#include "persistence/SaveDate.h"

struct CommandLine;
class InputRecording;

// The start-up values of a recorded run: what decides its play besides the
// input. The seed, what the bot played (mode, count, scene), the simulated
// ad network's fill, the platform, the save clock's start, a hash of the
// content read, and the data folder's stored files (the save among them)
// as they were when it started.
struct ReplayValues {
    using List = std::vector<std::pair<std::string, std::string>>;

    static List Of(const CommandLine& cl, LocalDateTime clockStart, const std::string& contentHash,
                   const std::string& dataFolder);
    // Sets `cl` (and the ad network) up as the recorded run was; false with
    // `error` when a value is missing or bad, or the content is not the
    // content it was recorded on. A recording of another build is played
    // with a warning on stderr.
    static bool Apply(const InputRecording& recording, const std::string& contentHash,
                      CommandLine& cl, LocalDateTime& clockStart, std::string& error);
    // Writes the recorded stored files into `dataFolder` (a fresh one);
    // false with `error` when one is bad or cannot be written.
    static bool RestoreData(const InputRecording& recording, const std::string& dataFolder,
                            std::string& error);
    // FNV-1a 64 of every file under `folder` (relative path and bytes, in
    // path order), as hex.
    static std::string ContentHash(const std::string& folder);
};
