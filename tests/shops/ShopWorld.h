#pragma once

#include <string>

#include "ScreenWorld.h"

class GameObject;
class Popup_Weapon;
struct Weapon_Save;

// The first arena's menu with the ad network filling every load and the
// analytics posting, the shops reached through the menu's buttons with the
// scripted pointer.
class ShopWorld : public ScreenWorld {
  public:
    ShopWorld();
    explicit ShopWorld(const std::string& dataFolder);
    ~ShopWorld();

    // Taps a widget and runs the frames the tap takes.
    void Tap(const GameObject& widget);
    // Taps the menu's weapon button; the open shop.
    Popup_Weapon& OpenWeaponShop();
    // A widget of the open weapon shop by name, at any depth.
    GameObject& ShopWidget(const std::string& name);
    // Taps the right arrow until weapon `v` shows (the test fails if it never does).
    void BrowseTo(int v);

    Weapon_Save& entry(int v);
    // How often `event` (name, ":" and "type" parameter) is in analytics.jsonl.
    static int Count(const std::string& event);

    Popup_Weapon* shop = nullptr;
};
