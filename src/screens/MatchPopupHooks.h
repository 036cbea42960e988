#pragma once

#include <functional>

#include "persistence/FormUI.h"

class Transform;

// What the end-of-match, revive and ability popups need from parts of the
// scene that they do not own: the screen manager's form change and rating
// popup, the player's respawn, the indicator layer, the camera follower, the
// tutorial hint and the ability draw. WireToScene points them at the current
// scene's objects (looked up at each call); tests put their own in. An unset
// hook is skipped (the rating popup then counts as closed at once, so the
// player still leaves the popup). Main thread only.
struct MatchPopupHooks {
    // The screen manager's ChangeForm; it ignores a second request.
    static inline std::function<void(FormUI)> ChangeForm;
    // Opens the rating popup; `onClosed` runs once when it closes.
    static inline std::function<void(std::function<void()> onClosed)> ShowPopup_Rate;
    // The player's Reborn with `pointRevive`.
    static inline std::function<void(int pointRevive)> Reborn;
    // Shows the indicator layer again after a revive.
    static inline std::function<void()> ShowIndicators;
    // The camera follower's EnableCamera.
    static inline std::function<void()> EnableCamera;
    // The camera follower's camera, or null.
    static inline std::function<Transform*()> FollowCamera;
    // Hides the tutorial's touch hint, if any.
    static inline std::function<void()> HideTouchHint;
    // Draws the abilities of the next Zombie City day.
    static inline std::function<void()> RandomAbility_StartGame;

    // Every hook, to the current scene and the ability popup's draw.
    static void WireToScene();

    static void Reset() {
        ChangeForm = nullptr;
        ShowPopup_Rate = nullptr;
        Reborn = nullptr;
        ShowIndicators = nullptr;
        EnableCamera = nullptr;
        FollowCamera = nullptr;
        HideTouchHint = nullptr;
        RandomAbility_StartGame = nullptr;
    }
};
