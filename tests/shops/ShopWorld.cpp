/*
 * Gives the shop tests a world whose ad requests are filled and whose shops are worked by taps.
 * The ad network's settings are static, so the constructors set them and the destructor puts the
 * defaults back for the next test. OpenWeaponShop sets `shop`, which ShopWidget and BrowseTo read,
 * so it has to be called before them.
 */
#include "ShopWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "TestFiles.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/services/AdNetwork.h"
#include "screens/GUIManager.h"
#include "shops/Popup_Weapon.h"

namespace {
AdNetworkBehaviour Filling() {
    AdNetworkBehaviour b;
    b.fillRate = 1;
    return b;
}

// Depth first, a parent before its children: when names repeat, the first in that order wins.
Transform* FindDeep(Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* found = FindDeep(t->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

ShopWorld::ShopWorld() {
    AdNetwork::SetBehaviour(Filling());
}

ShopWorld::ShopWorld(const std::string& dataFolder) : ScreenWorld(dataFolder) {
    AdNetwork::SetBehaviour(Filling());
}

ShopWorld::~ShopWorld() {
    AdNetwork::SetViewer(false);
    AdNetwork::SetBehaviour({});
}

void ShopWorld::Tap(const GameObject& widget) {
    pointer().Tap(CentreOf(widget));
    Step(0.1);
}

Popup_Weapon& ShopWorld::OpenWeaponShop() {
    Tap(FormWidget("Bottom/Shops/BtnWeapon"));
    shop = dynamic_cast<Popup_Weapon*>(gui().popup_Weapon.get());
    if (!shop || !shop->isOpened) throw std::runtime_error("the weapon shop did not open");
    Step(0.5);  // the panel's pop-in
    return *shop;
}

GameObject& ShopWorld::ShopWidget(const std::string& name) {
    Transform* t = FindDeep(shop->transform(), name);
    if (!t) throw std::runtime_error("the weapon shop has no " + name);
    return *t->gameObject();
}

// Twenty taps bound the search, as the list doesn't wrap. A failed ASSERT leaves only this
// function, and the calling test runs on.
void ShopWorld::BrowseTo(int v) {
    for (int i = 0; i < 20 && shop->idWeaponView != v; ++i) Tap(ShopWidget("BtnRight"));
    ASSERT_EQ(shop->idWeaponView, v);
}

Weapon_Save& ShopWorld::entry(int v) {
    return save().listWeapon->at(size_t(v));
}

int ShopWorld::Count(const std::string& event) {
    int n = 0;
    for (const std::string& e : TestFiles::AnalyticsEvents()) n += e == event;
    return n;
}
