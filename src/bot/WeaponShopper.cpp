/*
 * Buys weapons one at a time through a state machine that Step advances frame by frame. Decide
 * picks a target and taps the menu button, Opening waits for the panel, Buying browses and taps
 * until the save shows the weapon unlocked, and Closing taps until the shop is gone, then returns
 * to Decide for another weapon. Taps are timed and counted through TapEvery, which gives both the
 * pause between them and the limit on their number.
 */
#include "bot/WeaponShopper.h"

#include "bot/PopupAnswerer.h"
#include "bot/ScreenPresser.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "shops/Popup_Weapon.h"

namespace {
constexpr int kMaxTaps = 40;
constexpr double kPopIn = 0.6;  // seconds the shop's panel takes to settle

// The cast gives null for another popup type, so callers need only one null test.
Popup_Weapon* OpenShop() {
    GUIManager* gui = GUIManager::instance.get();
    auto* shop = gui ? dynamic_cast<Popup_Weapon*>(gui->popup_Weapon.get()) : nullptr;
    return shop && shop->isOpened && shop->gameObject()->activeInHierarchy() ? shop : nullptr;
}
}  // namespace

int WeaponShopper::owned() {
    const GameSave* save = DataLoader::gameSave.get();
    int n = 0;
    if (save && save->listWeapon)
        for (const Weapon_Save& s : *save->listWeapon) n += s.isUnlock;
    return n;
}

// Looks only at the weapon after idWeaponBest, never further on. With a best of 3, entry 3 must be
// unlocked, entry 4 locked and the gold at least the cost of 4. The test next < 1 also keeps next
// - 1 a valid index.
int WeaponShopper::Affordable() {
    const GameSave* save = DataLoader::gameSave.get();
    const auto& weapons = GameContent::instance().listWeapon;
    if (!save || !save->listWeapon) return -1;
    const int next = DataLoader::idWeaponBest + 1;
    if (next < 1 || next >= int(weapons.size()) || size_t(next) >= save->listWeapon->size())
        return -1;
    const Weapon_Save& s = (*save->listWeapon)[size_t(next)];
    const bool prevOpen = (*save->listWeapon)[size_t(next - 1)].isUnlock;
    return prevOpen && !s.isUnlock && save->gold >= weapons[size_t(next)].costUnlock ? next : -1;
}

// The tap has already happened when this runs, as it is made while the argument is evaluated.
// Callers must therefore test mayTap first; this only records the time and the count.
bool WeaponShopper::TapEvery(double now, bool tapped) {
    if (tapped) {
        lastTap_ = now;
        ++taps_;
    }
    return tapped;
}

bool WeaponShopper::Step(double now) {
    GUIManager* gui = GUIManager::instance.get();
    if (!gui || !gui->formGamePlay) return true;
    ScreenPresser press(pointer_);
    const bool mayTap = now - lastTap_ >= PopupAnswerer::kTapEvery;
    // From the 41st tap on the shopper only tries to close the shop; from the 81st it stops even
    // if the shop is still open.
    if (taps_ > kMaxTaps * 2) state_ = State::Done;
    if (taps_ > kMaxTaps && state_ != State::Done) state_ = State::Closing;
    switch (state_) {
        case State::Decide:
            target_ = Affordable();
            taps_ = 0;
            if (target_ < 0) {
                state_ = State::Done;
                return true;
            }
            // The save exists here, since Affordable gives -1 without one.
            goldBefore_ = DataLoader::gameSave->gold;
            if (mayTap &&
                TapEvery(now, press.TapNamed(gui->formGamePlay->gameObject(), "BtnWeapon")))
                state_ = State::Opening;
            return false;
        case State::Opening:
            // Measured from the tap on the menu button, the last one made.
            if (OpenShop() && now - lastTap_ >= kPopIn) state_ = State::Buying;
            return false;
        case State::Buying: {
            Popup_Weapon* shop = OpenShop();
            if (!shop) {
                state_ = State::Done;
                return true;
            }
            const Weapon_Save& s = DataLoader::gameSave->listWeapon->at(size_t(target_));
            // The save, not the tap, proves the purchase. This is tested before mayTap, so no
            // further buy tap follows. Gold going from 900 to 650 books 250.
            if (s.isUnlock) {
                goldSpent_ += goldBefore_ - DataLoader::gameSave->gold;
                state_ = State::Closing;
                return false;
            }
            if (!mayTap) return false;
            // One tap per allowed frame: browse until the target is in view, then buy.
            if (shop->idWeaponView != target_)
                TapEvery(now, press.TapNamed(shop->gameObject(), "BtnRight"));
            else
                TapEvery(now, press.Tap(shop->obj_BtnBuy.get()));
            return false;
        }
        case State::Closing:
            if (!OpenShop()) {
                // Another weapon may be in reach still, unless this visit gave up.
                state_ = taps_ > kMaxTaps ? State::Done : State::Decide;
                return state_ == State::Done;
            }
            if (mayTap) TapEvery(now, press.TapNamed(OpenShop()->gameObject(), "BtnClose"));
            return false;
        case State::Done:
            return true;
    }
    return true;
}
