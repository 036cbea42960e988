#pragma once

// Registers the shop popups' templates ("Popup/Popup_CharacterSkin",
// "Popup/Popup_Offer"), replacing any earlier registration of those paths.
struct ShopTemplates {
    static void Register();
};
