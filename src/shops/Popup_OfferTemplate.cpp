// The layout of the skin offer: the skin's card, its name and bonus, the
// video button and, two seconds later, the plain decline under it.
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "shops/Popup_Offer.h"

// Lays the parts out from the top of the body downwards. Read as top edges, the offsets leave no
// overlap: the card ends at 420, the name runs from 440 to 530, the bonus from 530 to 594.
void Popup_Offer::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_Offer>(
        root, "限时特惠", {900, 1180}, PopupUI::PopupOffer);
    GameObject* body = shell.panel.body;

    // The picture is a raised tile of its own: no plate under it.
    GameObject* card = K::Widget(body, "Card", {0.5f, 1}, {0, -40}, {380, 380});
    auto* picture = K::Fill(card, "Picture")->AddComponent<Image>();
    // The picture is for display only and must not catch touches.
    picture->raycastTarget = false;
    popup->img_Skin = picture;
    // Name and bonus start empty; Show writes them for the skin on offer.
    popup->txt_Name = K::Label(body, "", KitStyle::kTitle, {0.5f, 1}, {0, -440}, {800, 90});
    popup->txt_Name->bold = true;
    popup->txt_Des =
        K::Label(body, "", KitStyle::kBody, {0.5f, 1}, {0, -530}, {800, 64}, KitStyle::kGold);
    K::Label(body, "看一段视频，永久拥有", KitStyle::kSmall, {0.5f, 1}, {0, -600}, {800, 50},
             KitStyle::kGreyText);

    KitButton* video = K::Button(body, "BtnVideoAds", K::Look::Video, "免费领取", {640, 150},
                                 {0.5f, 1}, {0, -680});
    popup->obj_BtnVideoAds = video->gameObject();
    // Only the button's first icon changes with the video's readiness. Without icons the field
    // stays empty, and the loop that swaps the sprite skips it.
    if (!video->icons.empty()) popup->img_BtnVideoAds = video->icons.front().get();
    popup->sprite_BtnOn = MatchPopupTemplates::VideoOn();
    popup->sprite_BtnOff = MatchPopupTemplates::VideoOff();

    KitButton* decline = K::Button(body, "BtnLoseIt", K::Look::Secondary, "不用了", {400, 120},
                                   {0.5f, 1}, {0, -860});
    // Kept so that Show can hide the button and bring it back after two seconds.
    popup->obj_BtnLoseIt = decline->gameObject();
    popup->audio_Click = MatchPopupTemplates::ClickSound(root);

    Ref<Popup_Offer> self = popup;
    video->button->onClick.AddListener([self] {
        if (self) self->BtnVideoAds_Unlock();
    });
    // Declining and closing mean the same here, so both buttons share one handler.
    for (KitButton* close : {decline, shell.close}) {
        close->button->onClick.AddListener([self] {
            if (self) self->BtnClose();
        });
        popup->btn_Default.push_back(close->button);  // Enter declines
    }
    root.SetActive(false);
}
