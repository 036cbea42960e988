#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/AutoplaySession.h"

class Engine;
class ScriptedPointer;

// Plays Survival matches with the bot, one after another, for soak runs,
// benchmarks and the balance report, through the real screens and the
// scripted pointer only: it waits for the arena's main menu (loading the
// scene when the last match's end has not brought it back there), taps play,
// runs frames of 1/60 s with the bot at the pointer until an end rule ends the
// match, and leaves the results; the popups on the way (offers, the revive,
// the results and their x3 video, the rating, ads) are answered as a player
// answers them. The results popup books the match in the save. Before
// each match the player buys the next weapon when its gold covers it.
class AutoplayRunner : public AutoplaySession {
  public:
    // Simulated seconds after which a match is called off as unfinished.
    double matchLimit = 900;
    // The same for the tutorial.
    double tutorialLimit = 300;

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
        int32_t goldBooked = 0;  // pending gold the results booked, x3 included
        int32_t goldSpent = 0;   // on gold revives
        bool x3 = false;         // the x3 video was watched
        int goldRevives = 0, videoRevives = 0;
        bool unlockedMap = false;
        int32_t rankUp = -1;  // the rank this match reached; -1 when it reached none
    };

    AutoplayRunner(Engine& engine, ScriptedPointer& pointer, uint64_t seed);

    // One match on `scene` (an arena scene), or on the save's Survival map
    // when empty. None when the scene cannot be set up.
    std::optional<Result> PlayMatch(const std::string& scene, bool fast);
    // Brings up the menu of `scene` (an arena scene) with the save on its
    // map and taps play; false when the match does not start.
    bool StartMatch(const std::string& scene);
    // A save whose tutorial is not done goes through it first, as a new
    // player does: from the start-up scene into the course, played by the
    // bot to its end and out through whatever follows. Its line, or none
    // when the save has done it already; false when the course never came
    // or the bot did not finish it.
    bool PlayTutorial(bool fast, std::string& line);
    // The tutorial first when the save has not done it, then `matches`
    // matches, a line each and a summary on `out`, ending on the next main
    // menu (which pays the last match's gold); the process exit code.
    int Run(int matches, const std::string& scene, bool fast, std::FILE* out);
    static std::string Line(int number, const Result& r);

  private:
    bool ReachMenu(const std::string& scene, int map);
    bool TapPlay();
    void PlayToTheEnd(Result& r, bool fast);
    void Book(Result& r, int32_t rankBefore);

    std::optional<Career> careerStart_;  // at the first match's menu
    bool firstMatchRunning_ = false;     // the tutorial handed over into a match
};
