#pragma once

// The templates of Zombie City's screens: "Form/FormZombieCity" (the day
// screen, instantiated by the Zombie City scene) and
// "Popup/Popup_UnlockZombieCity" (opened from the arena menu). A later
// registration of either path replaces the earlier one.
struct ZombieCityTemplates {
    static constexpr const char* kFormPath = "Form/FormZombieCity";
    static void Register();
};
