#pragma once

#include <functional>
#include <string>

#include "TestWorld.h"

class GameManager;
class GameSave;
class GUIManager;
class PlayerController;

// A test world with the shipped content loaded, a fresh save and one match
// scene built and started (GameManager's start-up has run), its form held
// back so that no menu sets up a match behind the test.
class MatchWorld : public TestWorld {
  public:
    // `tune` runs after the content is loaded, before the scene starts.
    explicit MatchWorld(const std::string& scene = "FormGamePlay_0", int mode = 1,
                        uint64_t seed = 7, const std::function<void()>& tune = {});

    // The shipped content loaded (then `tune` run), no save loaded yet, the
    // release build's rules and the match scenes registered: the start of
    // every world that runs the game.
    static void FreshGame(const std::function<void()>& tune);

    GameManager& gm();
    GUIManager& gui();
    PlayerController& player();
    GameSave& save();
};
