#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/AutoplaySession.h"

class Engine;
class ScriptedPointer;

// Plays Zombie City days with the bot, one after another, through the real
// screens and the scripted pointer only. From the arena's main menu it
// presses the Zombie City entry (unlocking the mode by its video first when
// it is locked); on the Zombie City screen it takes the offered ability by
// video, buys the cheapest upgrade it can pay for until none is left, and
// presses play; the bot fights the day until its end rule; the results go
// on to the next day or the replay (or home, after the x3 video, whence the
// entry is pressed again). The popups on the way are answered as a player
// answers them.
class ZombieCityRunner : public AutoplaySession {
  public:
    // Simulated seconds after which a day is called off as unfinished.
    double dayLimit = 900;

    struct Result {
        int city = 0;  // zombie_level / MAX_DAY, from 0
        int day = 0;   // zombie_level, from 0
        bool won = false;
        bool timedOut = false;
        int kills = 0;        // zombies seen to die
        int shieldsUsed = 0;  // over the day's lives
        int revives = 0;
        int upgrades = 0;     // levels bought before the day
        std::string ability;  // taken for the day; empty when none
        double seconds = 0;   // simulated, from the countdown's end to the end rule
        int zombieLevel = 0;  // the save's zombie_level once the results booked the day
        int32_t goldBooked = 0;  // gold the results booked, x3 included
    };

    ZombieCityRunner(Engine& engine, ScriptedPointer& pointer, uint64_t seed);

    // One day, from wherever the last one left the player. None when the
    // Zombie City screen cannot be reached.
    std::optional<Result> PlayDay(bool fast);
    // `days` days, a line each and a summary on `out`; the process exit code.
    int Run(int days, bool fast, std::FILE* out);

    static std::string Line(int number, const Result& r);

  private:
    // The Zombie City screen of a new day, shown and taking input.
    bool ScreenUp() const;
    // From the arena menu through the entry (and its unlock) to the screen.
    bool EnterFromMenu();
    // Ability and upgrades before the day, then play; until the day runs.
    bool Prepare(Result& r);
    // The cheapest upgrade card the gold pays for, or -1.
    static int CheapestAffordable();
    void PlayToTheEnd(Result& r, bool fast);
};
