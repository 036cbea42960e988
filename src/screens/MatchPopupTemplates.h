#pragma once

#include <memory>

class GameObject;
class KitButton;
class RectTransform;
struct Sprite;

// The templates of the end-of-match, revive and ability popups, and what
// their layouts share. Sizes are canvas units of the 1080 x 1920 reference.
struct MatchPopupTemplates {
    // Registers "Popup/Popup_EndGame", "Popup/Popup_Revive" and
    // "Popup/Popup_SelectAbility" (a later registration of a path replaces
    // the earlier one) and wires their hooks to the scene.
    static void RegisterMatchPopups();

    // The video mark of a button that has a video ready, and its grey twin.
    static std::shared_ptr<Sprite> VideoOn();
    static std::shared_ptr<Sprite> VideoOff();
    // Makes `root` fill its parent, as popups fill the popup layer.
    static RectTransform* FillParent(GameObject& root);
};
