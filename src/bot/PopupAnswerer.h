#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Rng.h"

class GameObject;
class PopupBase;
class ScriptedPointer;

// Answers whatever stands between the player and the game, the way a player
// does and only through the scripted pointer: a full-screen ad (closed once
// its close mark shows; a video once its reward is earned), the
// touch-to-resume layer, and the topmost open popup. For each opening of a
// popup it waits a player's reaction time and then makes one seeded choice:
//
// - revive: pay gold when the gold button shows (half the time), otherwise
//   sometimes watch the video, mostly decline, sometimes let the countdown
//   run out; a revive that does not happen (no video) is declined;
// - results: sometimes take the x3 gold video, otherwise (or when the video
//   fails) continue once the continue button shows;
// - rating: close it, or light one to five stars and confirm;
// - rank-up and dialogs: confirm or close; the pause page: continue; any
//   other popup (offers, shops): close;
// - Zombie City: the ability offer is taken by video (or declined, and
//   declined when no video shows), the unlock popup unlocks by video;
// - the skin offer: sometimes taken by video, otherwise closed.
//
// The same seed and the same screens give the same answers. Call Step once
// a frame, before the frame runs.
class PopupAnswerer {
  public:
    static constexpr double kTapEvery = 0.5;  // simulated seconds between taps

    // How often a player makes each choice, 0 (never) to 1 (always).
    struct Chances {
        float goldRevive = 0.5f;    // when the gold button shows
        float videoRevive = 0.35f;  // otherwise
        float waitOut = 0.15f;      // of the declines, the countdown runs out
        float x3Video = 0.4f;       // when the x3 button shows
        float rateClose = 0.5f;
        float confirm = 0.5f;     // rank-up and dialogs
        float abilityVideo = 1;   // the ability offer before a Zombie City day
        float unlockVideo = 1;    // the Zombie City unlock popup
        float offerVideo = 0.5f;  // the skin offer of the menu
    };
    Chances chances;

    PopupAnswerer(ScriptedPointer& pointer, uint64_t seed);

    // Answers what waits for the player at simulated time `now`; false when
    // nothing does (the game is the player's).
    bool Step(double now);

  private:
    enum class Choice { None, Gold, Video, Decline, WaitOut, Continue, Stars, Close, Ok };

    bool AnswerFullScreenAd(double now);
    // Draws the choice for a new opening of `popup`.
    void Plan(PopupBase& popup, double now);
    void Answer(PopupBase& popup, double now);
    void AnswerRevive(PopupBase& popup, double now);
    void AnswerResults(PopupBase& popup, double now);
    void AnswerRate(PopupBase& popup, double now);
    void AnswerAbility(PopupBase& popup, double now);
    // Taps the shown object `name` under `root` unless a tap was made less
    // than kTapEvery ago; whether it tapped.
    bool Tap(GameObject* root, const std::string& name, double now);
    bool Roll(float chance);
    bool Shown(GameObject* root, const std::string& name) const;

    ScriptedPointer& pointer_;
    Rng rng_;
    Ref<PopupBase> facing_;  // the popup being answered
    double due_ = 0;         // when the player has taken it in
    Choice choice_ = Choice::None;
    int star_ = 0;          // rating: the star chosen, 0-based
    double chosenAt_ = -1;  // when the choice was tapped; -1 before
    double lastTap_ = -1e9;
};
