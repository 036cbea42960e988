#pragma once

#include <string>

class GameObject;
class ScriptedPointer;

// Presses widgets the way a player does: a tap at the centre of what is on
// screen. Nothing is called on the widget itself.
class ScreenPresser {
  public:
    explicit ScreenPresser(ScriptedPointer& pointer) : pointer_(pointer) {}

    // Taps `widget` when it is shown; false (and no tap) otherwise.
    bool Tap(GameObject* widget);
    // Taps the first shown object named `name` under `root`, depth first.
    bool TapNamed(GameObject* root, const std::string& name);
    // The first shown object named `name` under `root`, depth first; null
    // when none shows.
    static GameObject* FindShown(GameObject* root, const std::string& name);

  private:
    ScriptedPointer& pointer_;
};
