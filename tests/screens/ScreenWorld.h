#pragma once

#include <functional>
#include <string>

#include "TestWorld.h"
#include "platform/engine/Vector2.h"

class FormGamePlay;
class GameManager;
class GameObject;
class GameSave;
class GUIManager;

// A test world with the shipped content, the match scenes and the start-up
// scene registered, and a fresh save. `tune` runs after the content is
// loaded (GameManager copies its settings when the first scene builds).
class ScreenWorld : public TestWorld {
  public:
    explicit ScreenWorld(const std::function<void()>& tune = {});
    // On the data folder of an earlier world, which is left in place (a restart).
    explicit ScreenWorld(const std::string& dataFolder);
    ~ScreenWorld();

    // From the start-up scene to the main menu of the first arena, for a
    // player who has done the tutorial.
    void OpenArenaMenu();
    // Steps frames of 1/60 s until `done` or `seconds` have passed; false on the latter.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10);
    // The screen point (pixels) at the middle of a widget.
    static Vector2 CentreOf(const GameObject& widget);
    // A widget of the arena form by its path below the form, e.g. "Bottom/BtnStart".
    GameObject& FormWidget(const std::string& path);

    GameManager& gm();
    GUIManager& gui();
    FormGamePlay& form();
    GameSave& save();
};
