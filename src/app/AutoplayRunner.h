#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

class Engine;
class ScriptedPointer;

// Plays Survival matches with the bot, one after another, for soak runs,
// benchmarks and the balance report, through the real screens: it waits for
// the arena's main menu (loading the scene when the last match's end has not
// brought it back there), presses play, and runs frames of 1/60 s with the
// bot at the pointer until an end rule ends the match. Until the match screens exist it also stands
// in for them: it declines the revive (the match ends 1.5 s after the player's death, when the
// placement is taken) and writes what the end-of-match popup writes to the save (pending gold, best
// kill points and place, the next map after a win, matches played).
class AutoplayRunner {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    // Simulated seconds after which a match is called off as unfinished.
    double matchLimit = 900;

    struct Result {
        int map = 0;
        bool won = false;
        bool timedOut = false;
        int place = 0;  // 0 is first
        int kills = 0;
        int level = 0;
        double seconds = 0;      // simulated, from play to the end rule
        double wallSeconds = 0;  // the same stretch in wall-clock time
    };

    AutoplayRunner(Engine& engine, ScriptedPointer& pointer, uint64_t seed);

    // One match on `scene` (an arena scene), or on the save's Survival map
    // when empty. None when the scene cannot be set up.
    std::optional<Result> PlayMatch(const std::string& scene, bool fast);
    // `matches` matches, a line each and a summary on `out`; the process
    // exit code.
    int Run(int matches, const std::string& scene, bool fast, std::FILE* out);

    static std::string Line(int number, const Result& r);

  private:
    static constexpr int kMenuWaitFrames = 600;  // the first menu waits up to 4 s for its services

    bool LoadArena(const std::string& scene);
    bool MenuUp(const std::string& scene) const;
    bool WaitForMenu(const std::string& scene);
    void AwaitRemoteConfig();
    bool ReachMenu(const std::string& scene, int map);
    void Frame(bool fast);
    void Record(const Result& r, int pointGold);

    Engine& engine_;
    ScriptedPointer& pointer_;
    uint64_t seed_;
    double simulated_ = 0;
};
