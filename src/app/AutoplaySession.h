#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bot/PopupAnswerer.h"

class Engine;
class ScriptedPointer;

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
    };
    // What the popups of a run took and gave, added up over its matches.
    struct Totals {
        int64_t goldEarned = 0;  // booked by the results, x3 included
        int64_t goldSpent = 0;   // on gold revives
        int x3Videos = 0, goldRevives = 0, videoRevives = 0;
    };

    // The save's career now; zero when no save is loaded.
    static Career ReadCareer();
    // "career: gold earned …; gold A -> B, rank C -> D", without a newline.
    static std::string CareerLine(const Totals& totals, const Career& start, const Career& end);

    // The player's answers to popups; their chances may be set before a run.
    PopupAnswerer& answerer() { return answerer_; }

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
    // Answers the results popup and what follows it until the next scene
    // begins to load.
    Booked LeaveResults();

    Engine& engine_;
    ScriptedPointer& pointer_;
    uint64_t seed_;
    double simulated_ = 0;  // seconds of simulated time run
    PopupAnswerer answerer_;
};
