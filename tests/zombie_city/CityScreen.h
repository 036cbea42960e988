#pragma once

#include <functional>

#include "ScreenWorld.h"

class FormZombieCity;

// The game from its start-up to the Zombie City screen, entered through the
// arena menu's Zombie City button with the save edited first.
class CityScreen : public ScreenWorld {
  public:
    explicit CityScreen(const std::function<void()>& tune = {}) : ScreenWorld(tune) {}

    // Opens the arena menu, unlocks the mode, applies `edit` and presses the
    // button (when `dayZ`, taps the Day Z entry, opened by a later day of
    // play); returns once the screen is shown.
    FormZombieCity& Enter(const std::function<void(GameSave&)>& edit = {}, bool dayZ = false);
    // The screen of the scene loaded now; fails the test when there is none.
    FormZombieCity& city();
    // Waits for the next scene load to bring up its Zombie City screen.
    FormZombieCity& NextDay();
    // From the countdown to the running day, on a screen whose panel is gone.
    void RunDay();

  private:
    void TapDayZ();
};
