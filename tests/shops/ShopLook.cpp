// Shows the shops over the first arena's menu in a real window and writes one
// frame as a PNG, so that they can be judged by eye:
//   xvfb-run -a -s "-screen 0 1200x2400x24" shop_look 540x960 weapon /tmp/w.png
// Views:
//   weapon         the shop opened on the next weapon, affordable
//   weapon_dear    the same weapon, its price out of reach
//   weapon_video   the next weapon opened by videos, one of two watched
//   weapon_order   a weapon whose previous one is still shut
//   weapon_unlock  a moment after buying the next weapon
//   weapon_paint   skin 0 of the first weapon with a part painted
//   weapon_skin    a skin still to be unlocked by video
//   skin           the skin shop on its hats, too poor for any
//   skin_rich      the same with the gold for every hat
//   skin_trial     a hat tried by video, its one-match badge on
//   skin_set       the outfits, one owned and worn
//   offer          the skin offer, two seconds in
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LookGame.h"
#include "LookWindow.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "scenes/MatchScene.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "shops/Popup_CharacterSkin.h"
#include "shops/Popup_Weapon.h"

namespace {
int SkinOf(const char* key) {
    const auto& skins = GameContent::instance().listCharSkin;
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].keyID == key) return int(i);
    std::fprintf(stderr, "shop_look: no skin %s\n", key);
    std::exit(1);
}

CharSkin_Save& SkinEntry(const char* key) {
    return *Popup_CharacterSkin::SaveEntry(SkinOf(key));
}

// The save as the view needs it, then the popup it shows.
void Stage(const std::string& view) {
    GUIManager& gui = *GUIManager::instance;
    GameSave& save = *DataLoader::gameSave;
    auto& weapons = *save.listWeapon;
    if (view.rfind("weapon", 0) == 0) {
        save.gold = view == "weapon_dear" ? 6 : 40;
        if (view == "weapon_video") {
            weapons[1].isUnlock = weapons[1].isBuy = true;
            weapons[2].amountVideAds = 1;
            DataLoader::idWeaponBest = 1;
        }
        gui.ReloadShopTips();
        gui.formGamePlay->Reload_Gold();
        gui.ShowPopup_Weapon();
        auto& shop = *dynamic_cast<Popup_Weapon*>(gui.popup_Weapon.get());
        if (view == "weapon_dear") shop.BtnRight();
        if (view == "weapon_order")
            while (shop.idWeaponView != 3 &&
                   shop.idWeaponEquippedSort + 1 < int(shop.listIDWeaponSort.size()))
                shop.BtnRight();
        if (view == "weapon_unlock") shop.BtnUnlock();
        if (view == "weapon_paint" || view == "weapon_skin") {
            while (shop.idWeaponView != 0) shop.BtnLeft();
            shop.BtnSelectSkin(view == "weapon_paint" ? 0 : 3);
        }
        if (view == "weapon_paint") {
            shop.BtnClickColor(1);
            shop.BtnChooseColor(8);
            shop.BtnClickColor(0);
            shop.BtnChooseColor(3);
        }
        return;
    }
    if (view == "offer") {
        save.amountClick_BtnPlay = 1;
        gui.ShowPopup_Offer(true);
        return;
    }
    save.gold = view == "skin_rich" ? 5000 : 12;
    if (view == "skin_trial") {
        CharSkin_Save& party = SkinEntry("hat_party");
        party.isUnlock = true;
        party.amountVideAds = 1;
        save.idCharSkin = SkinOf("hat_party");
    }
    if (view == "skin_set") {
        CharSkin_Save& ninja = SkinEntry("set_ninja");
        ninja.isUnlock = ninja.isBuy = true;
        save.idCharSkin = SkinOf("set_ninja");
    }
    if (gui.playerInstance) gui.playerInstance->idCharSkin = save.idCharSkin;
    gui.formGamePlay->Reload_Gold();
    gui.ShowPopup_CharacterSkin();
}
}  // namespace

int main(int argc, char** argv) {
    LookWindow::Args args;
    if (!LookWindow::ReadArgs(argc, argv,
                              "usage: shop_look WIDTHxHEIGHT "
                              "weapon|weapon_dear|weapon_video|weapon_order|weapon_unlock|"
                              "weapon_paint|weapon_skin|skin|skin_rich|skin_trial|skin_set|offer "
                              "OUT.png",
                              args))
        return 2;
    constexpr int kMenuUp = 360;
    // The celebration is caught at its height; the rest once popped in.
    const int kFrame = kMenuUp + (args.view == "weapon_unlock" ? 14 : 150);
    LookGame game("shop_look", ARENA_CONTENT_DIR);
    if (!game.ok()) return 1;
    {
        Engine engine;
        if (!LookWindow::Open(engine, "shop_look", args, kFrame, ARENA_CONTENT_DIR)) return 1;
        MatchScene::Register();
        ScreenScene::Register();
        SceneManager::LoadScene(ScreenScene::kStartUpScene);
        for (int frame = 0; frame <= kFrame; ++frame) {
            if (frame == kMenuUp) Stage(args.view);
            engine.Frame(1.0 / 60);
        }
        engine.NotifyQuit();
    }
    return 0;
}
