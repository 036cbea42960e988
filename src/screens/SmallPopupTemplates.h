#pragma once

// The templates of the pause, rating, dialog and rank-up popups.
struct SmallPopupTemplates {
    // Registers "Popup/Popup_Pause", "Popup/Popup_Rate", "Popup/Popup_Dialog"
    // and "Popup/Popup_RankUp" (replacing earlier registrations) and checks
    // the store settings once, so a wrong one is reported at start-up.
    static void Register();
};
