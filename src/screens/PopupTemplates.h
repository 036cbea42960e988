#pragma once

// Registers the templates of the popups whose screens come later
// ("Popup/Popup_ShareImage"): a kit panel with the popup's title
// and a close button (the back key closes them too).
struct PopupTemplates {
    static void Register();
};
