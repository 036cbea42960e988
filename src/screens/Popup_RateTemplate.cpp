// The layout of the rating popup: a question, five stars in a row and the
// confirm button, greyed until a star is chosen. The grey look still
// confirms: with no star it stores -1, so the rating is asked again later.
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "screens/Card_Star.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "screens/Popup_Rate.h"

void Popup_Rate::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_Rate>(
        root, "给我们评分", {900, 760}, PopupUI::PopupRate);
    Ref<Popup_Rate> self = popup;
    GameObject* body = shell.panel.body;

    K::Label(body, "喜欢这个游戏吗?", KitStyle::kBody, {0.5f, 1}, {0, -40}, {800, 70});
    K::Label(body, "点亮星星告诉我们", KitStyle::kSmall, {0.5f, 1}, {0, -110}, {800, 56},
             KitStyle::kGreyText);
    constexpr float kStar = 140, kGap = 152;
    // Positions run -304, -152, 0, 152 and 304, so the row is centred; stars 140 wide at steps of
    // 152 leave 12 units between.
    for (int i = 0; i < 5; ++i) {
        GameObject* go = K::Widget(body, "Star" + std::to_string(i), {0.5f, 1},
                                   {(i - 2) * kGap, -200}, {kStar, kStar});
        // The object's own image is the dark star, which stays in place; the lit one is a child
        // that covers it when active.
        auto* off = go->AddComponent<Image>();
        off->sprite = KitIcons::Get(KitIcon::Star);
        off->color = Color::FromBytes(70, 80, 110);
        Image* on = K::Icon(go, KitIcon::Star, kStar);
        // The lit star must not catch the press, which belongs to the button on its parent.
        on->raycastTarget = false;
        auto* card = go->AddComponent<Card_Star>();
        card->idCard = i;
        card->obj_StarOn = on->gameObject();
        on->gameObject()->SetActive(false);
        auto* press = go->AddComponent<Button>();
        Ref<Card_Star> star = card;
        press->onClick.AddListener([self, star] {
            if (self && star) self->BtnStar(*star);
        });
        // Cards go in from left to right, so the place in the list equals idCard. BtnStar relies
        // on this when it lights the stars up to the one pressed.
        popup->listStar.push_back(card);
    }
    KitButton* sure =
        K::Button(body, "BtnOk", K::Look::Primary, "确定", {520, 132}, {0.5f, 0}, {0, 60});
    Bind(sure->button, self, &Popup_Rate::BtnOk);
    // The grey button has the same place, size and handler as the one above; ShowSure shows one
    // and hides the other.
    KitButton* sureOff =
        K::Button(body, "BtnOkOff", K::Look::Primary, "确定", {520, 132}, {0.5f, 0}, {0, 60});
    sureOff->SetColors(KitStyle::kGrey, KitStyle::kGreyEdge);
    Bind(sureOff->button, self, &Popup_Rate::BtnOk);
    popup->obj_BtnSureOn = sure->gameObject();
    popup->obj_BtnSureOff = sureOff->gameObject();

    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    Bind(shell.close->button, self, &Popup_Rate::BtnClose);
    // Only close is added here as a default, not either confirm button.
    popup->btn_Default.push_back(shell.close->button);
    root.SetActive(false);
}
