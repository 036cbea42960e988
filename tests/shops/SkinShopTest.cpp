/*
 * Tests the skin shop from the menu button to the save: preview, purchase, video trial, outfits
 * and the tiles left out on iOS. The fixture opens the shop before each test, and its helpers work
 * through taps and then step the frames these need. Two records are compared throughout: the
 * save's idCharSkin and the skin on the player in the arena. In a save entry, isUnlock without
 * isBuy marks a trial, while both together mean the skin is owned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "TestFiles.h"
#include "kit/KitButton.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/Popup_EndGame.h"
#include "shops/Item_Skin.h"
#include "shops/Popup_CharacterSkin.h"
#include "shops/PriceColours.h"

namespace {
// The arena menu with the skin shop opened by its menu button.
class SkinShop : public ::testing::Test {
  protected:
    void SetUp() override {
        w.OpenArenaMenu();
        Open();
    }
    // The platform is a static setting, so it is put back here even when a test stops at a failed
    // ASSERT.
    void TearDown() override { Device::SetPlatform(RuntimePlatform::LinuxPlayer); }

    void Open() {
        w.pointer().Tap(ScreenWorld::CentreOf(w.FormWidget("Bottom/Shops/BtnCharSkin")));
        w.Step(0.5);
        // Read anew at each opening, since PlayOneMatch ends in a fresh arena and a pointer from
        // before it may no longer hold.
        shop = Popup_CharacterSkin::Instance.get();
        ASSERT_TRUE(shop && shop->gameObject()->activeSelf());
    }
    void Tap(const GameObject& o) {
        w.pointer().Tap(ScreenWorld::CentreOf(o));
        w.Step(0.1);
    }
    // The tab of `tab` chosen, then the tile of skin `id`.
    void Pick(int tab, int id) {
        // The tab comes first so that the tile is on show when tapped. Tab 0 holds the hats and
        // tab 3 the outfits.
        Tap(*shop->label_tabs.at(tab)->gameObject());
        for (Item_Skin* tile : shop->Tiles())
            if (tile->id == id) return Tap(*tile->gameObject());
        FAIL() << "no tile " << id;
    }
    static int SkinOf(const char* key) {
        const auto& skins = GameContent::instance().listCharSkin;
        for (size_t i = 0; i < skins.size(); ++i)
            if (skins[i].keyID == key) return int(i);
        // Throws because a fatal gtest assertion can't be used in a function that returns a value.
        throw std::runtime_error(key);
    }
    const CharSkin_Save& Entry(int id) { return *Popup_CharacterSkin::SaveEntry(id); }
    // The skin on the player in the arena, which a preview can change while the save still names
    // another.
    int Worn() { return w.gui().playerInstance->idCharSkin; }
    void Close() {
        Tap(*shop->gameObject()->transform()->Find("Shell/Panel/BtnClose")->gameObject());
        w.Step(0.6);  // the menu's widgets slide back
    }
    // One match lost at once, then back to a fresh arena's menu.
    void PlayOneMatch() {
        w.form().BtnStart();
        w.Step(1);
        w.gm().StopGameByPlayerDead();
        ASSERT_TRUE(w.StepUntil(
            [this] { return w.gui().popup_EndGame && w.gui().popup_EndGame->isOpened; }));
        dynamic_cast<Popup_EndGame*>(w.gui().popup_EndGame.get())->BtnContinue();
        ASSERT_TRUE(w.StepUntil(
            [] {
                // Looked up on every check and tested for null, because the arena is replaced
                // while this waits and the old manager goes with it.
                GUIManager* gui = GUIManager::instance.get();
                return gui && gui->formGamePlay && gui->formGamePlay->isOpened &&
                       gui->formGamePlay->isMainMenu;
            },
            20));
        w.Step(1.2);
    }

    ScreenWorld w;
    Popup_CharacterSkin* shop = nullptr;
};
}  // namespace

TEST_F(SkinShop, OpensOnTheHatsWithThePlainSkinPreviewingTheFirstHatAndFramesThePlayer) {
    EXPECT_EQ(shop->index, 0);
    EXPECT_EQ(shop->data_selected, SkinOf("hat_cap"));
    EXPECT_EQ(camFollower::Instance->state, 3);
    EXPECT_EQ(w.gui().playerInstance->ani, Ani_State::Dance);
    EXPECT_TRUE(shop->obj_label_buy->activeSelf());
    EXPECT_EQ(shop->txt_des->text, "5% Move Speed");
    Tap(*shop->gameObject()->transform()->Find("Shell/Panel/BtnClose")->gameObject());
    EXPECT_EQ(camFollower::Instance->state, 1) << "back to the menu framing";
    EXPECT_EQ(w.gui().playerInstance->ani, Ani_State::Idle);
    // Closing without buying must return the player to skin 0, though hat_cap was being previewed.
    EXPECT_EQ(Worn(), 0) << "the preview came off";
}

TEST_F(SkinShop, GoldBuysAtTheExactPriceInOneSaveAndNotOneShort) {
    const int cap = SkinOf("hat_cap");
    const int price = GameContent::instance().listCharSkin[size_t(cap)].costUnlock;
    std::vector<GameSave> written;
    Subscription s = DataLoader::saved.Subscribe([&](const GameSave& g) { written.push_back(g); });
    // One short goes first: the refusal has to leave the hat locked, or the second pass would have
    // nothing to buy.
    for (int gold : {price - 1, price}) {
        w.save().gold = gold;
        Pick(0, cap);
        // Cleared after the pick, so that only saves made from here on are counted against the
        // purchase.
        written.clear();
        w.Step(0.05);  // the button repaints its label
        EXPECT_EQ(shop->txt_price->color,
                  gold >= price ? PriceColours::kAffordable : PriceColours::kShort);
        Tap(*shop->btn_buy);
        const bool bought = gold >= price;
        EXPECT_EQ(Entry(cap).isBuy, bought) << gold;
        // The exact price leaves price - price = 0, and a refusal leaves price - 1 untouched.
        EXPECT_EQ(w.save().gold, bought ? 0 : gold);
        if (!bought) {
            EXPECT_TRUE(written.empty()) << "nothing is written for a refused purchase";
            continue;
        }
        ASSERT_EQ(written.size(), 1u) << "gold and the skin go in one write";
        EXPECT_EQ(written[0].gold, 0);
        EXPECT_TRUE((*written[0].listCharSkin)[size_t(cap)].isBuy);
        EXPECT_EQ(written[0].idCharSkin, cap);
        EXPECT_EQ(Worn(), cap);
        EXPECT_TRUE(shop->obj_Unlocked->activeSelf()) << "the unlock is celebrated";
        EXPECT_TRUE(shop->obj_label_select->activeSelf());
        // The label offers to take the skin off, which shows that buying also put it on.
        EXPECT_EQ(shop->txt_select->text, "取消");
    }
}

TEST_F(SkinShop, AVideoTrialLastsOneMatchAndBuyingAfterItKeepsTheSkin) {
    Device::SetPlatform(RuntimePlatform::LinuxEditor);  // the video completes at once
    const int party = SkinOf("hat_party");
    Pick(0, party);
    ASSERT_TRUE(shop->btn_ads->activeSelf());
    Tap(*shop->btn_ads);
    EXPECT_TRUE(Entry(party).isUnlock);
    // Unlocked but not bought: this is what lets the end of the match take the skin away again.
    EXPECT_FALSE(Entry(party).isBuy);
    EXPECT_EQ(w.save().idCharSkin, party);
    EXPECT_TRUE(shop->obj_1Time->activeSelf()) << "the one-match badge";
    EXPECT_EQ(shop->txt_Unlocked->text, "试穿一局!") << "cheered as a trial, not a purchase";
    Close();
    w.form().Show();  // a menu view before the match keeps it
    EXPECT_TRUE(Entry(party).isUnlock);

    PlayOneMatch();
    EXPECT_FALSE(Entry(party).isUnlock) << "locked again after one match";
    // The save falls back to the plain skin, as it may not name one that is locked again.
    EXPECT_EQ(w.save().idCharSkin, 0);
    Open();
    Pick(0, party);
    EXPECT_TRUE(shop->obj_label_buy->activeSelf());
    EXPECT_FALSE(shop->btn_ads->activeSelf()) << "a skin is tried by video once";

    w.save().gold = 1000;
    Tap(*shop->btn_buy);
    Close();
    // A second match is the proof: the same step that ended the trial must now leave the skin
    // alone.
    PlayOneMatch();
    EXPECT_TRUE(Entry(party).isUnlock) << "bought for good";
    EXPECT_EQ(w.save().idCharSkin, party);
}

TEST_F(SkinShop, AnOutfitIsPutOnAndTakenOffWithThePlayersColourBack) {
    const int ninja = SkinOf("set_ninja");
    // Both flags are set, since isUnlock alone would make the outfit a trial.
    w.save().listCharSkin->at(size_t(ninja)).isUnlock = true;
    w.save().listCharSkin->at(size_t(ninja)).isBuy = true;
    // Read before the outfit goes on, as the colour to expect once it is off.
    const int colour = w.save().idMaterial;
    Pick(3, ninja);
    ASSERT_TRUE(shop->obj_label_select->activeSelf());
    EXPECT_EQ(shop->txt_select->text, "选择");
    Tap(*shop->bt_equip->gameObject());
    EXPECT_EQ(w.save().idCharSkin, ninja);
    EXPECT_EQ(shop->txt_select->text, "取消");
    // Kept past the closing and reopening below, so the last check relies on the popup keeping its
    // tiles.
    Item_Skin* tile = nullptr;
    for (Item_Skin* t : shop->Tiles())
        if (t->id == ninja) tile = t;
    EXPECT_EQ(tile->txt_unlocked->text, "EQUIPPED");
    Close();
    Open();
    EXPECT_EQ(shop->index, 3) << "the shop opens on the worn skin's tab";
    // No pick is needed, because the shop opens with the worn outfit selected; the same button
    // that put it on now takes it off.
    Tap(*shop->bt_equip->gameObject());
    EXPECT_EQ(w.save().idCharSkin, 0);
    EXPECT_EQ(Worn(), 0);
    EXPECT_EQ(w.gui().playerInstance->idMaterial, colour);
    EXPECT_FALSE(tile->unlocked->activeSelf());
}

TEST(SkinShopOnIOS, OutfitsHiddenOnIOSGetNoTiles) {
    ScreenWorld w;
    w.OpenArenaMenu();
    std::vector<int> hidden;
    const auto& skins = GameContent::instance().listCharSkin;
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].HideOnIOS) hidden.push_back(int(i));
    // With no hidden skins in the content the loop below would pass without checking anything.
    ASSERT_FALSE(hidden.empty());
    // The platform matters only while the popup builds its tiles, so it is switched for that one
    // call and put back before any check can fail.
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    w.gui().ShowPopup_CharacterSkin();
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
    Popup_CharacterSkin* shop = Popup_CharacterSkin::Instance.get();
    int outfits = 0;
    for (Item_Skin* t : shop->Tiles()) {
        for (int id : hidden) EXPECT_NE(t->id, id);
        // The comparison adds 1 for an outfit and 0 for the rest; tiles without data are skipped.
        outfits += t->data && t->data->type == CharSkin_Type::Set;
    }
    EXPECT_EQ(outfits, int(shop->listIDCharSkinSet.size()));
    // Rules out a match of zero with zero, where no outfit got a tile at all.
    EXPECT_GT(outfits, 0);
}
