// The layout of the revive popup: the countdown in a gold ring, the video
// revive, the gold revive with its price and the close mark that declines.
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "screens/Popup_Revive.h"

void Popup_Revive::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    // The back key declines, as the close mark does.
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_Revive>(
        root, "复活", {900, 1000}, PopupUI::PopupRevive);
    popup->isViewGold = true;
    GameObject* body = shell.panel.body;

    K::Label(body, "再给你一次机会!", KitStyle::kBody, {0.5f, 1}, {0, -40}, {800, 64},
             KitStyle::kGold);
    GameObject* ring = K::Widget(body, "Ring", {0.5f, 1}, {0, -130}, {300, 300});
    auto* ringImage = ring->AddComponent<Image>();
    ringImage->color = KitStyle::kTitleBar;
    // Half of the 300-unit side, which rounds the square into a circle.
    ringImage->cornerRadius = 150;
    ringImage->raycastTarget = false;
    // A margin of 18 on each side leaves 300 - 36 = 264, and half of that is the radius of 132
    // below. The 18 units left showing make the ring.
    auto* inner = K::Fill(ring, "Inner", 18)->AddComponent<Image>();
    inner->color = KitStyle::kPanelBorder;
    inner->cornerRadius = 132;
    inner->raycastTarget = false;
    // The 5 is a starting text; CountTime writes the real number each second.
    popup->txt_Time =
        K::Label(ring, "5", KitStyle::kNumber * 2.6f, {0.5f, 0.5f}, {0, 4}, {280, 240});

    KitButton* video = K::Button(body, "BtnVideoAds", K::Look::Video, "免费复活", {660, 150},
                                 {0.5f, 1}, {0, -480});
    popup->obj_BtnVideoAds = video->gameObject();
    // Without an icon the ref stays empty, and CountTime then skips changing the picture.
    if (!video->icons.empty()) popup->img_BtnVideoAds = video->icons.front().get();
    // CountTime switches between these two once a second as the video becomes ready or not.
    popup->sprite_BtnOn = MatchPopupTemplates::VideoOn();
    popup->sprite_BtnOff = MatchPopupTemplates::VideoOff();

    // The label starts with four digits and gets the default price of 50 just below. Prepare
    // writes the real price before a showing.
    KitButton* gold =
        K::Button(body, "BtnGold", K::Look::Price, "0000", {660, 150}, {0.5f, 1}, {0, -670});
    popup->obj_BtnGold = gold->gameObject();
    popup->txt_Gold = gold->label.get();
    popup->txt_Gold->text = std::to_string(popup->goldRevive);

    // The tick has a source of its own, apart from the click's, since CountTime plays it while
    // buttons may be pressed.
    popup->audio_Count2 = root.AddComponent<AudioSource>();
    popup->audio_Count2->clip = AudioSystem::Clip("count");
    popup->audio_Click = MatchPopupTemplates::ClickSound(root);

    Ref<Popup_Revive> self = popup;
    Bind(video->button, self, &Popup_Revive::BtnVideoAds);
    Bind(gold->button, self, &Popup_Revive::BtnOk);
    Bind(shell.close->button, self, &Popup_Revive::BtnClose);
    popup->btn_Default.push_back(shell.close->button);  // Enter declines
    root.SetActive(false);
}
