#pragma once

// Registers the popup templates under their resource paths ("Popup/Popup_Weapon"
// and its siblings). Popups whose screens come later are a kit panel with
// their title and a close button (the back key closes them too).
struct PopupTemplates {
    static void Register();
};
