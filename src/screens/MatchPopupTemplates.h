#pragma once

#include <memory>
#include <string>

#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "screens/PopupUI.h"

class AudioSource;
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
    // The popup's own button click, a sound source under `root`.
    static AudioSource* ClickSound(GameObject& root);

    // How every kit popup's template begins: `root` fills the popup layer
    // and holds the dimmed shell with its titled panel; `P` on `root` opens
    // as `id` and closes with the back key.
    template <class P>
    struct KitPopup {
        P* popup;
        ScreenKit::Popup shell;
    };
    template <class P>
    static KitPopup<P> StartKitPopup(GameObject& root, const std::string& title, Vector2 size,
                                     PopupUI id) {
        FillParent(root);
        ScreenKit::Popup shell = ScreenKit::MakePopup(&root, "Shell", title, size);
        auto* popup = root.AddComponent<P>();
        popup->idPopup = id;
        popup->isCloseByEscape = true;
        return {popup, shell};
    }
};
