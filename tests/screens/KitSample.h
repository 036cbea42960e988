#pragma once

#include <vector>

#include "kit/ScreenKit.h"

class GameObject;
class KitButton;
class PopupBase;

// A main-menu-like screen and a popup built with the kit, for the layout
// tests and the look tool: gold and rank on top, the big play button in
// the lower third, a video, a price and a disabled button, and a panel popup.
struct KitSample {
    struct Menu {
        GameObject* form;
        ScreenKit::Counter gold;
        GameObject* rank;
        KitButton* play;
        KitButton* video;
        KitButton* price;
        KitButton* locked;                // disabled
        std::vector<KitButton*> buttons;  // every button of the menu
    };
    struct Dialog {
        ScreenKit::Popup shell;
        PopupBase* popup;
        std::vector<KitButton*> buttons;  // every button of the panel, close included
    };

    static Menu BuildMenu(GameObject* canvas);
    // Built switched off, as the screen manager creates popups.
    static Dialog BuildPopup(GameObject* popupLayer);
};
