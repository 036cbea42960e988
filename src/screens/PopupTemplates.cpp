#include "screens/PopupTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/KitButton.h"
#include "screens/KitStyle.h"
#include "screens/PopupUI.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Revive.h"
#include "screens/ScreenKit.h"

namespace {
constexpr Vector2 kPanel{900, 600};

// The popup's root fills the popup layer; the kit shell lies under it.
template <class T>
ScreenKit::Popup Shell(GameObject& root, PopupUI id, const std::string& title, T*& popup) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    ScreenKit::Popup shell = ScreenKit::MakePopup(&root, "Shell", title, kPanel);
    popup = root.AddComponent<T>();
    popup->idPopup = id;
    popup->isCloseByEscape = true;
    shell.close->button->onClick.AddListener([popup] { popup->Close(true); });
    return shell;
}

void Plain(const std::string& path, PopupUI id, const std::string& title) {
    Resources::Register(path, [id, title](GameObject& root) {
        PopupBase* popup = nullptr;
        ScreenKit::Popup shell = Shell(root, id, title, popup);
        ScreenKit::Label(shell.panel.body, "敬请期待", KitStyle::kBody, {0.5f, 0.5f}, {0, 0},
                         {760, 80}, KitStyle::kGreyText);
    });
}

void Revive() {
    Resources::Register("Popup/Popup_Revive", [](GameObject& root) {
        Popup_Revive* popup = nullptr;
        ScreenKit::Popup shell = Shell(root, PopupUI::PopupRevive, "复活", popup);
        GameObject* body = shell.panel.body;
        popup->txt_Time = ScreenKit::Label(body, "5", 160, {0.5f, 1}, {0, -40}, {400, 200});
        ScreenKit::Icon(body, KitIcon::Coin, 88, {0.5f, 0}, {-90, 70});
        popup->txt_Gold = ScreenKit::Label(body, "50", KitStyle::kNumber, {0.5f, 0}, {40, 70},
                                           {240, 96}, KitStyle::kGold);
    });
}

void Pause() {
    Resources::Register("Popup/Popup_Pause", [](GameObject& root) {
        Popup_Pause* popup = nullptr;
        ScreenKit::Popup shell = Shell(root, PopupUI::PopupPause, "暂停", popup);
        ScreenKit::Label(shell.panel.body, "敬请期待", KitStyle::kBody, {0.5f, 0.5f}, {0, 0},
                         {760, 80}, KitStyle::kGreyText);
    });
}

void EndGame() {
    Resources::Register("Popup/Popup_EndGame", [](GameObject& root) {
        Popup_EndGame* popup = nullptr;
        Shell(root, PopupUI::PopupEndGame, "本局结束", popup);
    });
}
}  // namespace

void PopupTemplates::Register() {
    Plain("Popup/Popup_Weapon", PopupUI::PopupWeapon, "武器");
    Plain("Popup/Popup_CharacterSkin", PopupUI::PopupSkinChar, "皮肤");
    Plain("Popup/Popup_SelectAbility", PopupUI::PopupAbility, "选择能力");
    Plain("Popup/Popup_Offer", PopupUI::PopupOffer, "限时特惠");
    Plain("Popup/Popup_UnlockZombieCity", PopupUI::PopupUnlockZombieCity, "解锁僵尸城");
    Plain("Popup/Popup_Rate", PopupUI::PopupRate, "给我们评分");
    Plain("Popup/Popup_ShareImage", PopupUI::PopupShareImage, "分享");
    Plain("Popup/Popup_Dialog", PopupUI::PopupDialog, "提示");
    Plain("Popup/Popup_RankUp", PopupUI::PopupRankUp, "段位提升");
    Revive();
    Pause();
    EndGame();
}
