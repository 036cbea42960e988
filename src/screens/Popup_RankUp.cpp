/*
 * Builds the rank-up notice and handles its two buttons. BuildTemplate wires both handlers, each
 * of which ends in Close(true). Close runs the opener's onOk before it hides the popup, so onOk
 * has to be set before a button is pressed.
 */
#include "screens/Popup_RankUp.h"

#include <utility>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "persistence/DataLoader.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"

namespace {}  // namespace

void Popup_RankUp::Close(bool hideForm) {
    // The callback is moved out and the field emptied before the call, so a callback that closes
    // this popup again finds nothing left to run. The explicit null is needed because a moved-from
    // std::function may still hold something.
    std::function<void()> ok = std::move(onOk);
    onOk = nullptr;
    if (ok) ok();
    PopupBase::Close(hideForm);
}

void Popup_RankUp::BtnOk() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}

void Popup_RankUp::BtnClose() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}

void Popup_RankUp::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_RankUp>(
        root, "段位提升", {900, 760}, PopupUI::PopupRankUp);
    Ref<Popup_RankUp> self = popup;
    GameObject* body = shell.panel.body;
    popup->img_RankOld = K::RankBadge(body, 0, 200, {0.5f, 1}, {-220, -50});
    K::Icon(body, KitIcon::ArrowRight, 96, {0.5f, 1}, {0, -100});
    popup->img_RankNew = K::RankBadge(body, 1, 240, {0.5f, 1}, {220, -30});
    popup->txt_Unlock =
        K::Label(body, "", KitStyle::kBody, {0.5f, 1}, {0, -310}, {800, 90}, KitStyle::kGold);
    KitButton* ok =
        K::Button(body, "BtnOk", K::Look::Primary, "太棒了", {520, 132}, {0.5f, 0}, {0, 60});
    Bind(ok->button, self, &Popup_RankUp::BtnOk);
    Bind(shell.close->button, self, &Popup_RankUp::BtnClose);
    popup->btn_Default.push_back(ok->button);
    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    root.SetActive(false);
}
