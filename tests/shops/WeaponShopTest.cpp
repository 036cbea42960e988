#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ShopWorld.h"
#include "TestFiles.h"
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveRepairs.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Card_Color.h"
#include "screens/Card_Weapon.h"
#include "screens/GUIManager.h"
#include "shops/Popup_Weapon.h"
#include "shops/PriceColours.h"

namespace {
const WeaponData& Design(int v) {
    return GameContent::instance().listWeapon.at(size_t(v));
}

// A colour as the save keeps it, to the byte.
std::string Hex(Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return text;
}

// The record in a settings file as written (the file or its backup).
GameSave StoredIn(const std::string& file) {
    const std::string text = TestFiles::Read(file);
    if (text.empty()) return GameSave();
    SaveRepairs repairs;
    return GameSave::FromJson(Json::parse(Json::parse(text).at("GameSave").get<std::string>()),
                              repairs);
}
}  // namespace

struct BuyCase {
    const char* what;
    int weapon;
    int gold;
    bool buys;
    Color price;  // as the button shows it
};

// Gold buys a weapon only when the one before it is open, and only when it
// covers the price: the exact price does, one short does not.
TEST(WeaponShop, GoldBuysTheNextWeaponInOrderAtItsPrice) {
    const BuyCase cases[] = {
        {"exact gold", 1, 15, true, PriceColours::kAffordable},
        {"one short", 1, 14, false, PriceColours::kShort},
        {"the weapon before is locked", 3, 1000, false, KitStyle::kGreyText},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShopWorld w;
        w.OpenArenaMenu();
        ASSERT_EQ(Design(c.weapon).costUnlock, c.weapon == 1 ? 15 : 45);
        w.save().gold = c.gold;
        Popup_Weapon& shop = w.OpenWeaponShop();
        w.BrowseTo(c.weapon);
        ASSERT_TRUE(shop.obj_BtnBuy->activeSelf());
        EXPECT_EQ(shop.txt_CostUnlock->text, std::to_string(Design(c.weapon).costUnlock));
        EXPECT_EQ(shop.btn_Buy->looksDisabled(), c.weapon == 3) << "greyed until in order";
        w.Step(0.05);  // the button repaints its label
        EXPECT_EQ(shop.txt_CostUnlock->color, c.price);
        w.Tap(*shop.obj_BtnBuy);
        shop.BtnUnlock();  // a press the greyed look would not pass on
        EXPECT_EQ(w.entry(c.weapon).isUnlock, c.buys);
        EXPECT_EQ(w.save().gold, c.buys ? 0 : c.gold);
        EXPECT_EQ(DataLoader::idWeaponBest, c.buys ? c.weapon : 0);
        EXPECT_EQ(w.save().idWeapon, c.buys ? c.weapon : 0);
        EXPECT_EQ(ShopWorld::Count("weapon_unlock:Gold"), c.buys ? 1 : 0);
        EXPECT_EQ(shop.obj_BtnBuy->activeSelf(), !c.buys);
        if (c.buys) {
            EXPECT_EQ(w.save().idSkin, 1);
            EXPECT_EQ(shop.txt_Select->text, "已选");
        }
    }
}

// A purchase is written once, gold and weapon together: the file before it
// (kept as the backup) and the file after it each hold a whole state, so
// a crash at any write leaves either the gold or the weapon, never neither.
TEST(WeaponShop, APurchaseIsOneWriteOfGoldAndWeapon) {
    ShopWorld w;
    w.OpenArenaMenu();
    w.save().gold = 40;
    w.gui().ReloadShopTips();
    DataLoader::SaveGame();
    Popup_Weapon& shop = w.OpenWeaponShop();
    ASSERT_EQ(shop.idWeaponView, 1);
    w.Tap(*shop.obj_BtnBuy);
    ASSERT_TRUE(w.entry(1).isUnlock);
    const std::string file = StoredSettings::path();
    for (const std::string& written : {file + ".bak", file}) {
        SCOPED_TRACE(written);
        const GameSave stored = StoredIn(written);
        ASSERT_TRUE(stored.listWeapon && stored.listWeapon->size() > 1);
        const bool open = (*stored.listWeapon)[1].isUnlock;
        EXPECT_EQ(stored.gold, open ? 25 : 40);
        EXPECT_EQ(stored.idWeapon, open ? 1 : 0);
    }
    EXPECT_TRUE(StoredIn(file).listWeapon->at(1).isUnlock);
}

// The last video of a weapon opens it, equips it and raises the best
// weapon; the ones before only count.
TEST(WeaponShop, TheLastVideoOpensTheWeapon) {
    ShopWorld w;
    w.OpenArenaMenu();
    w.entry(1).isUnlock = true;
    DataLoader::idWeaponBest = 1;
    w.gui().ReloadShopTips();
    ASSERT_EQ(Design(2).amountVideoAds, 2);
    w.Step(2.5);  // the ads load
    AdNetwork::SetViewer(true);
    Popup_Weapon& shop = w.OpenWeaponShop();
    ASSERT_EQ(shop.idWeaponView, 2) << "the shop opens on the next weapon";
    EXPECT_EQ(shop.txt_AmountVideoAds->text, "0/2");
    for (int video = 1; video <= 2; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(shop.obj_BtnVideoAds->activeSelf());
        w.Tap(*shop.obj_BtnVideoAds);
        w.Step(AdNetwork::kRewardedSeconds + 1);
        AdNetwork::ViewerClose();
        w.Step(0.5);
        EXPECT_EQ(w.entry(2).amountVideAds, video);
        EXPECT_EQ(w.entry(2).isUnlock, video == 2);
        EXPECT_EQ(DataLoader::idWeaponBest, video == 2 ? 2 : 1);
        w.Step(3);  // the next video loads
    }
    EXPECT_FALSE(shop.obj_BtnVideoAds->activeSelf());
    EXPECT_EQ(w.save().idWeapon, 2);
    EXPECT_EQ(w.save().idSkin, 1);
    EXPECT_EQ(ShopWorld::Count("weapon_unlock:Ads"), 1);
    EXPECT_EQ(ShopWorld::Count("ads_reward_complete:Unlock Weapon"), 2);
    EXPECT_EQ(w.save().amountVideo, 2);
}

// A weapon whose videos were all watched while the shop was shut (the last
// close came after it) opens when the shop opens.
TEST(WeaponShop, VideosCountedWhileShutOpenTheWeaponOnShow) {
    ShopWorld w;
    w.OpenArenaMenu();
    w.entry(1).isUnlock = true;
    w.entry(2).amountVideAds = 2;
    DataLoader::idWeaponBest = 1;
    Popup_Weapon& shop = w.OpenWeaponShop();
    EXPECT_TRUE(w.entry(2).isUnlock);
    EXPECT_EQ(DataLoader::idWeaponBest, 2);
    EXPECT_EQ(ShopWorld::Count("weapon_unlock:Ads"), 1);
    EXPECT_EQ(shop.listIDWeaponSort.at(2), 2);
}

// The browsing order: open weapons, then the next one a video can open,
// then the rest, with no wrap at either end; the hint names the weapon to
// open first only while that one is shut.
TEST(WeaponShop, BrowsingListsOpenThenByVideoThenTheRest) {
    ShopWorld w;
    w.OpenArenaMenu();
    w.entry(1).isUnlock = true;
    w.entry(4).isUnlock = true;  // out of order, as an old save may hold
    Popup_Weapon& shop = w.OpenWeaponShop();
    const int count = int(GameContent::instance().listWeapon.size());
    std::vector<int> order{0, 1, 4, 2, 5};
    for (int i = 3; i < count; ++i)
        if (i != 4 && i != 5) order.push_back(i);
    EXPECT_EQ(shop.listIDWeaponSort, order);
    while (shop.idWeaponEquippedSort > 0) w.Tap(w.ShopWidget("BtnLeft"));
    w.Tap(w.ShopWidget("BtnLeft"));
    EXPECT_EQ(shop.idWeaponView, 0);
    w.BrowseTo(3);
    EXPECT_EQ(shop.txt_UnlockByAds->text, "(Unlock " + Design(2).nameWeapon + " First)");
    while (shop.idWeaponEquippedSort < count - 1) w.Tap(w.ShopWidget("BtnRight"));
    const int last = shop.idWeaponView;
    w.Tap(w.ShopWidget("BtnRight"));
    EXPECT_EQ(shop.idWeaponView, last);
    while (shop.idWeaponView != 2 && shop.idWeaponEquippedSort > 0) w.Tap(w.ShopWidget("BtnLeft"));
    EXPECT_EQ(shop.txt_UnlockByAds->text, "(Lock)");
}

// A painted part of skin 0 is saved at once and is the weapon's colour
// again after a restart; other skins take no paint.
TEST(WeaponShop, PaintingAPartOutlivesARestart) {
    const auto& palette = GameContent::instance().gameManager.listColors_SkinCustom;
    std::string folder = (std::filesystem::temp_directory_path() / "arena-shop-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    Color red;
    {
        ShopWorld w(folder);
        w.OpenArenaMenu();
        red = palette.at(8);
        Popup_Weapon& shop = w.OpenWeaponShop();
        ASSERT_EQ(shop.idWeaponView, 0);
        w.Tap(*shop.list_SkinWeapon.at(1)->gameObject());
        EXPECT_FALSE(shop.obj_TableColors->activeSelf());
        shop.BtnChooseColor(8);
        EXPECT_NE(GameContent::instance().listWeapon[0].listSkin[0].listColor.at(1), red);

        w.Tap(*shop.list_SkinWeapon.at(0)->gameObject());
        ASSERT_TRUE(shop.obj_TableColors->activeSelf());
        w.Tap(*shop.list_ColorCur.at(1)->gameObject());
        EXPECT_EQ(shop.idWeapon_Color, 1);
        w.Tap(*shop.list_ColorCustom.at(8)->gameObject());
        EXPECT_EQ(shop.list_ColorCur.at(1)->img_Color->color, red);
        w.Tap(w.ShopWidget("BtnSelect"));
        EXPECT_EQ(w.save().idSkin, 0);
    }
    // The restart: the design data read afresh, the save read back.
    ShopWorld w(folder);
    w.OpenArenaMenu();
    const std::vector<Color>& skin0 = GameContent::instance().listWeapon[0].listSkin[0].listColor;
    EXPECT_EQ(Hex(skin0.at(1)), Hex(red));
    Popup_Weapon& again = w.OpenWeaponShop();
    EXPECT_EQ(again.idWeapon_Skin, 0);
    EXPECT_EQ(Hex(again.list_ColorCur.at(1)->img_Color->color), Hex(red));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A locked skin of an open weapon is opened by one video, which also puts
// it on; its tile loses the lock.
TEST(WeaponShop, AVideoOpensALockedSkinAndEquipsIt) {
    ShopWorld w;
    w.OpenArenaMenu();
    w.Step(2.5);  // the ads load
    AdNetwork::SetViewer(true);
    Popup_Weapon& shop = w.OpenWeaponShop();
    ASSERT_EQ(shop.idWeaponView, 0);
    const int skin = int(Design(0).listSkin.size()) - 1;
    ASSERT_FALSE(std::count(w.entry(0).listUnlock.begin(), w.entry(0).listUnlock.end(), skin));
    w.Tap(*shop.list_SkinWeapon.at(size_t(skin))->gameObject());
    EXPECT_FALSE(shop.obj_BtnSelect->activeSelf());
    ASSERT_TRUE(shop.obj_BtnUnlockSkin->activeSelf());
    w.Tap(*shop.obj_BtnUnlockSkin);
    w.Step(AdNetwork::kRewardedSeconds + 1);
    AdNetwork::ViewerClose();
    w.Step(0.5);
    EXPECT_TRUE(std::count(w.entry(0).listUnlock.begin(), w.entry(0).listUnlock.end(), skin));
    EXPECT_EQ(w.save().idSkin, skin);
    EXPECT_EQ(ShopWorld::Count("skin_weapon_unlock"), 1);
    EXPECT_EQ(ShopWorld::Count("ads_reward_complete:Unlock Skin"), 1);
    EXPECT_TRUE(shop.obj_BtnSelect->activeSelf());
    EXPECT_EQ(shop.txt_Select->text, "已选");
    EXPECT_FALSE(shop.list_SkinWeapon.at(size_t(skin))->obj_Lock->activeSelf());
}
