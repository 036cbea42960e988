#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

class Engine;
class PopupBase;
class ScriptedPointer;

// Plays Survival matches with the bot, one after another, for soak runs,
// benchmarks and the balance report, through the real screens and the
// scripted pointer only: it waits for the arena's main menu (loading the
// scene when the last match's end has not brought it back there), taps play,
// runs frames of 1/60 s with the bot at the pointer until an end rule ends the
// match, declines the revive offer with its close mark, and leaves the results
// with their continue button (the results popup books the match).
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
        int pointGold = 0;       // the player's kill points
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
    // Taps the close mark of the revive offer, or of a popup that stands
    // between the results and the menu, at most twice a second.
    void Dismiss(PopupBase* popup, const char* button);
    void LeaveResults();

    Engine& engine_;
    ScriptedPointer& pointer_;
    uint64_t seed_;
    double simulated_ = 0;
    double lastTap_ = -1;  // simulated time of the last tap on a popup
};
