/*
 * Carries out one trip through the skin shop as a small state machine. Visit makes one random draw
 * and picks a target, and Step then moves at most one stage per call: open the shop, pick the tab,
 * pick the tile, tap buy or video, close. The field due_ spaces the taps, and a full-screen ad
 * freezes the stage until it is gone. When the shop is not open in a stage that needs it, the trip
 * ends at Idle.
 */
#include "bot/SkinShopper.h"

#include "bot/ScreenPresser.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Image.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "shops/Item_Skin.h"
#include "shops/Popup_CharacterSkin.h"

namespace {
constexpr double kReact = 0.6;        // simulated seconds between a player's taps
constexpr double kWaitForButton = 4;  // simulated seconds, at most

// The result indexes the shop's label_tabs. A type without a tab gives -1, and Choose passes over
// such skins.
int TabOf(CharSkin_Type type) {
    switch (type) {
        case CharSkin_Type::Hat:
            return 0;
        case CharSkin_Type::Shield:
            return 1;
        case CharSkin_Type::Pants:
            return 2;
        case CharSkin_Type::Set:
            return 3;
        default:
            return -1;
    }
}
Popup_CharacterSkin* OpenShop() {
    Popup_CharacterSkin* shop = Popup_CharacterSkin::Instance.get();
    return shop && shop->isOpened ? shop : nullptr;
}
}  // namespace

// The constant differs from the popup answerer's, so one seed handed to both starts two different
// sequences.
SkinShopper::SkinShopper(ScriptedPointer& pointer, uint64_t seed)
    : pointer_(pointer), rng_(seed ^ 0x5EEDC0DEull) {}

// Counts isBuy and not isUnlock, the flag Choose tests. Without a loaded save the count is 0.
int SkinShopper::Owned() {
    int n = 0;
    if (const GameSave* save = DataLoader::gameSave.get(); save && save->listCharSkin)
        for (const CharSkin_Save& e : *save->listCharSkin) n += e.id > 0 && e.isBuy;
    return n;
}

// Keeps the cheapest fit; the strict comparison leaves a tie with the earlier save entry. With 500
// gold and costs 300, 200, 200 for ids 4, 5, 6, best goes from 4 to 5 and stays there. Video
// trials are ranked by gold cost too.
int32_t SkinShopper::Choose(bool byGold) const {
    const GameSave* save = DataLoader::gameSave.get();
    if (!save || !save->listCharSkin) return -1;
    const auto& skins = GameContent::instance().listCharSkin;
    int32_t best = -1;
    for (const CharSkin_Save& e : *save->listCharSkin) {
        // Save ids index the content list, so the range is checked before the lookup. Step later
        // looks up target_ without a check and relies on this one.
        if (e.id <= 0 || e.isUnlock || static_cast<size_t>(e.id) >= skins.size()) continue;
        const Data_CharSkin& s = skins[static_cast<size_t>(e.id)];
        if (TabOf(s.type) < 0) continue;
        const bool fits =
            byGold ? s.costUnlock <= save->gold : s.amountVideoAds > 0 && e.amountVideAds == 0;
        if (fits && (best < 0 || s.costUnlock < skins[static_cast<size_t>(best)].costUnlock))
            best = e.id;
    }
    return best;
}

// A single draw covers both chances: with the defaults 0.3 buys, 0.5 tries by video and 0.6 skips
// the shop. When nothing fits the drawn kind, the other is not tried.
void SkinShopper::Visit() {
    if (stage_ != Stage::Idle) return;
    const float roll = rng_.value();
    if (roll >= chances.buy + chances.trial) return;
    byGold_ = roll < chances.buy;
    target_ = Choose(byGold_);
    if (target_ < 0) return;
    stage_ = Stage::Open;
    // Visit has no clock: 0 lets Step act at once, and -1 makes the first Open call record when
    // the wait began.
    due_ = 0;
    openFrom_ = -1;
}

// Only a tap that was made starts the reaction delay.
bool SkinShopper::Tap(GameObject* widget, double now) {
    if (!ScreenPresser(pointer_).Tap(widget)) return false;
    due_ = now + kReact;
    return true;
}

// Gives way during an ad, so that the popup answerer can close it while the stage is kept.
bool SkinShopper::busy() const {
    return stage_ != Stage::Idle && !AdNetwork::fullScreen();
}

bool SkinShopper::Step(double now) {
    if (stage_ == Stage::Idle) return false;
    if (AdNetwork::fullScreen()) return false;
    if (now < due_) return true;
    GUIManager* gui = GUIManager::instance.get();
    Popup_CharacterSkin* shop = OpenShop();
    switch (stage_) {
        case Stage::Open:
            // The menu's shop buttons come up a moment after the menu itself.
            if (openFrom_ < 0) openFrom_ = now;
            // Retried on each call until the button shows. If the first look is at 10 s, the visit
            // is dropped from 14 s on.
            if (!gui || !gui->formGamePlay ||
                !ScreenPresser(pointer_).TapNamed(gui->formGamePlay->gameObject(), "BtnCharSkin")) {
                if (now - openFrom_ < kWaitForButton) return true;
                stage_ = Stage::Idle;
                return false;
            }
            due_ = now + kReact;
            stage_ = Stage::Tab;
            return true;
        case Stage::Tab: {
            const auto& skins = GameContent::instance().listCharSkin;
            const int tab = TabOf(skins[static_cast<size_t>(target_)].type);
            // The cast turns a negative tab into a huge index, so this one comparison catches both
            // ends of the range.
            if (!shop || static_cast<size_t>(tab) >= shop->label_tabs.size()) break;
            Tap(shop->label_tabs[static_cast<size_t>(tab)]->gameObject(), now);
            stage_ = Stage::Tile;
            return true;
        }
        case Stage::Tile:
            if (!shop) break;
            for (Item_Skin* tile : shop->Tiles())
                if (tile->id == target_) Tap(tile->gameObject(), now);
            stage_ = Stage::Act;
            return true;
        case Stage::Act:
            if (!shop) break;
            // Noted before the tap, so that Close can book the difference: 500 before and 300
            // after adds 200, and an unchanged balance adds 0.
            goldBefore_ = DataLoader::gameSave ? DataLoader::gameSave->gold : 0;
            Tap(byGold_ ? shop->btn_buy.get() : shop->btn_ads.get(), now);
            stage_ = Stage::Close;
            return true;
        case Stage::Close:
            if (byGold_ && DataLoader::gameSave)
                goldSpent_ += goldBefore_ - DataLoader::gameSave->gold;
            if (shop) ScreenPresser(pointer_).TapNamed(shop->gameObject(), "BtnClose");
            break;
        case Stage::Idle:
            break;
    }
    // Stages that break out end the visit here. The result tells whether the shop was open when
    // this call began.
    stage_ = Stage::Idle;
    due_ = now + kReact;
    return shop != nullptr;
}
