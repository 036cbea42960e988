#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "persistence/FormUI.h"
#include "platform/engine/Subscription.h"

class GameSave;
class GUIManager;
class PlayerController;
class Popup_EndGame;
class Popup_Rate;
class Popup_Revive;

// A match scene's managers on a desktop release build with a fresh save,
// the ad network filling every load, the player and one opponent (index 1,
// "刺客", red), and the end-of-match and revive popups from their templates.
// The screen manager holds the game time while the global pause holds or
// a full-screen ad shows; every form it is asked for is recorded, and none
// is loaded.
class MatchPopupWorld : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    GameSave& save();
    Popup_EndGame* EndGame();
    Popup_Revive* Revive();
    // The rating popup when it is open, else null.
    Popup_Rate* RateOpen();
    // The ads have loaded (the network initialises and fills in 2 s).
    void AdsReady() { world.Step(2.5); }

    // How often `event` (name, ":" and "type" parameter) is in analytics.jsonl.
    static int Count(const std::string& event);
    // The record as last written to the stored settings.
    static GameSave Stored();

    TestWorld world;
    GUIManager* gui = nullptr;
    PlayerController* player = nullptr;
    std::vector<FormUI> forms;  // ChangeForm requests

  private:
    Subscription formRequests_;
};
