/*
 * Checks that a process killed at a purchase's first save never leaves gold spent without the
 * item, or the item without its price. Each row of a table gives a price, the taps that buy and a
 * test of ownership, so one body covers both shops. A forked child makes the purchase and dies at
 * the save signal. The parent then opens a second world on the same folder and compares what was
 * stored.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ShopWorld.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"
#include "screens/GUIManager.h"
#include "shops/Item_Skin.h"
#include "shops/Popup_CharacterSkin.h"
#include "shops/Popup_Weapon.h"

namespace {
// An unknown key gives -1, which `at(size_t(cap))` in the hat's row turns into an out_of_range
// throw instead of a quiet match.
int SkinOf(const char* key) {
    const auto& skins = GameContent::instance().listCharSkin;
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].keyID == key) return int(i);
    return -1;
}

struct Purchase {
    const char* what;
    int price;
    // Presses buy in the open menu of `w`.
    std::function<void(ShopWorld& w)> press;
    // Whether the record holds the item.
    std::function<bool(const GameSave& save)> owned;
};

const Purchase kPurchases[] = {
    {"the next weapon", 15,
     [](ShopWorld& w) {
         Popup_Weapon& shop = w.OpenWeaponShop();
         w.Tap(*shop.obj_BtnBuy);
     },
     [](const GameSave& s) { return s.listWeapon->at(1).isUnlock && s.idWeapon == 1; }},
    {"a hat", 30,
     [](ShopWorld& w) {
         w.Tap(w.FormWidget("Bottom/Shops/BtnCharSkin"));
         w.Step(0.5);
         Popup_CharacterSkin* shop = Popup_CharacterSkin::Instance.get();
         for (Item_Skin* tile : shop->Tiles())
             if (tile->id == SkinOf("hat_cap")) w.Tap(*tile->gameObject());
         w.Tap(*shop->btn_buy);
     },
     [](const GameSave& s) {
         const int cap = SkinOf("hat_cap");
         return s.listCharSkin->at(size_t(cap)).isUnlock && s.idCharSkin == cap;
     }},
};
}  // namespace

// The process is killed at the first write a purchase makes: what the
// next start reads has spent the gold exactly when it holds the item.
TEST(PurchaseCrash, KilledAtTheSaveLeavesGoldAndItemTogether) {
    // The fast style only forks, so the child keeps this pass's `folder` and `p`; the threadsafe
    // style would rerun the test in the child and make another folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr int kGold = 100;
    for (const Purchase& p : kPurchases) {
        SCOPED_TRACE(p.what);
        std::string folder =
            (std::filesystem::temp_directory_path() / "arena-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        // The kill is subscribed after the set-up SaveGame, so that save stores the 100 gold
        // unharmed and the next one is fatal.
        EXPECT_EXIT(
            {
                ShopWorld w(folder);
                w.OpenArenaMenu();
                w.save().gold = kGold;
                w.gui().ReloadShopTips();
                DataLoader::SaveGame();
                Subscription kill =
                    DataLoader::saved.Subscribe([](const GameSave&) { std::raise(SIGKILL); });
                p.press(w);
                std::exit(0);  // no write: the purchase never happened
            },
            ::testing::KilledBySignal(SIGKILL), "");
        {
            ShopWorld after(folder);
            after.OpenArenaMenu();
            const GameSave& save = after.save();
            // For the weapon 100 - 15 = 85 counts as spent, for the hat 100 - 30 = 70.
            const bool spent = save.gold == kGold - p.price;
            EXPECT_TRUE(spent || save.gold == kGold) << save.gold;
            EXPECT_EQ(p.owned(save), spent);
            // Without this, a kill at some unrelated earlier save would pass with 100 gold and no
            // item.
            EXPECT_TRUE(spent) << "the first write after the press is the purchase";
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}
