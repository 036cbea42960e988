#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "bot/PopupAnswerer.h"
#include "bot/SkinShopper.h"
#include "bot/WeaponShopper.h"

class Engine;
class ScriptedPointer;
struct GameMode_Save;

// What every autoplay mode shares: frames of 1/60 s of simulated time, the
// first menu's wait for its services, scene loads, the popups a player
// answers between and after matches (PopupAnswerer), and the career read
// from the save. A mode's runner derives from it and plays its own matches.
class AutoplaySession {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    // What the save holds of the player's career.
    struct Career {
        int64_t gold = 0;  // balance plus the gold booked but not yet paid
        int32_t rank = 0;
        int weapons = 0;  // open
        int skins = 0;    // owned for good, besides the plain one
    };
    // What the popups of a run took and gave, added up over its matches.
    struct Totals {
        int64_t goldEarned = 0;  // booked by the results, x3 included
        int64_t goldSpent = 0;   // on gold revives
        int x3Videos = 0, goldRevives = 0, videoRevives = 0;
    };

    // What every run adds up over its matches for its summary.
    struct Tally {
        int played = 0, wins = 0, unfinished = 0;
        double kills = 0, seconds = 0;  // simulated seconds, summed
        double Mean(double total) const { return total / (played > 0 ? played : 1); }
    };

    // The save's career now; zero when no save is loaded.
    static Career ReadCareer();
    // "career: gold earned …; gold A -> B, rank C -> D", without a newline.
    static std::string CareerLine(const Totals& totals, const Career& start, const Career& end);
    // "owns: weapons N (G gold), skins M (G gold)": what the save holds and
    // what this run spent on it, without a newline.
    std::string OwnsLine() const;

    // The player's answers to popups; their chances may be set before a run.
    PopupAnswerer& answerer() { return answerer_; }
    // The skin shopper, whose chances may be set before a run.
    SkinShopper& skinShopper() { return shopper_; }

    // The first menu opens once the save is loaded and the remote
    // configuration is in, which comes on another thread after a wall-clock
    // while. When set, frames wait for it from the save's loading on, so that
    // the menu opens on the same frame however slow the build or busy the
    // machine: a recorded run and its replay then run the same frames.
    bool steadyConfig = false;

    // The main menu of the save's Survival map, after the last match.
    bool ReachSaveMenu();

    // What the run has played so far.
    const Tally& tally() const { return tally_; }

  protected:
    // Frames that wait for screens rather than play, at most.
    static constexpr int kWaitFrames = 600;

    // The save's clock runs on the session's simulated time until it ends.
    AutoplaySession(Engine& engine, ScriptedPointer& pointer, uint64_t seed);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // One frame; in real time unless `fast`.
    void Frame(bool fast);
    // Fast frames with the popups answered until `done` holds, at most
    // `frames` of them; whether it holds.
    bool RunUntil(const std::function<bool()>& done, int frames = kWaitFrames);
    // Loads `scene` and runs frames until its screen manager, player and
    // the save are there; false when they do not come.
    bool LoadScene(const std::string& scene);
    // The first menu waits for the remote configuration, which completes on
    // another thread: it is waited for in real time, without frames.
    void AwaitRemoteConfig();
    struct Booked {
        int32_t gold = 0;  // pending gold, x3 included
        bool x3 = false;   // the x3 video was watched
    };
    // Plays the running match with the bot at the pointer (the popups that
    // open over it answered first) until its end rule; false when `limit`
    // simulated seconds ran out first. `watch`, when given, runs before
    // every frame; `revived` each time the player comes back to life.
    bool Fight(double limit, bool fast, const std::function<void()>& watch,
               const std::function<void()>& revived);
    // Answers the results popup and what follows it until the next scene
    // begins to load.
    Booked LeaveResults();

    // Writes a match's line to `out` (flushed, so a long run shows its
    // progress) and adds the match to `tally`.
    static void Report(std::FILE* out, const std::string& line, bool won, bool timedOut, int kills,
                       double seconds, Tally& tally);
    // "speed: N simulated seconds per wall second" since `simStart` and
    // `wallStart`, without a newline.
    std::string SpeedLine(double simStart, std::chrono::steady_clock::time_point wallStart) const;

    // The save's Survival record; null without one.
    static GameMode_Save* Survival();
    // The arena scene of the save's Survival map.
    static std::string SaveMapScene();
    // The arena main menu of `scene` is up and takes input.
    bool MenuUp(const std::string& scene) const;
    // Buys the weapons the gold covers at the menu, as a player would
    // before play; popups over the menu are answered first.
    void ShopWeapons();
    // The menu of `scene`, with whatever the player meets on the way
    // answered; false when it came back in another arena, or not at all.
    bool WaitForMenu(const std::string& scene);

    Engine& engine_;
    ScriptedPointer& pointer_;
    uint64_t seed_;
    double simulated_ = 0;  // seconds of simulated time run
    Tally tally_;
    PopupAnswerer answerer_;
    SkinShopper shopper_;
    WeaponShopper weaponShopper_{pointer_};
};
