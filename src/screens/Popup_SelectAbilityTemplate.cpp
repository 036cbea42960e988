// The layout of the ability offer: the ability on show as a large picture
// with its name and description, two dots telling which of the two
// candidates it is, the switch, the video button that takes it (green while
// a video is ready, grey otherwise, with a line when a press found none),
// and below them going home and declining.
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Card_Ability.h"
#include "screens/EndGamePicture.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "screens/Popup_SelectAbility.h"

namespace {
using K = ScreenKit;

Card_Ability* Card(GameObject* body) {
    GameObject* frame = K::Widget(body, "Card_Ability", {0.5f, 1}, {0, -110}, {780, 500});
    auto* plate = frame->AddComponent<Image>();
    plate->color = Color(1, 1, 1, 0.08f);
    plate->cornerRadius = KitStyle::kPanelRadius;
    plate->raycastTarget = false;
    auto* card = frame->AddComponent<Card_Ability>();
    card->icon = EndGamePicture::Create(frame, "Icon", 240, 0, -30);
    // The glyph is the picture here, not a caption: as large as the tile allows.
    if (Text* glyph = card->icon->gameObject()->GetComponentInChildren<Text>(true)) {
        glyph->fontSize = 120;
        glyph->GetComponent<RectTransform>()->sizeDelta = {240, 160};
        glyph->outlineWidth = 5;
    }
    card->txt_Name =
        K::Label(frame, "", KitStyle::kTitle, {0.5f, 1}, {0, -290}, {720, 90}, KitStyle::kGold);
    card->txt_Des = K::Label(frame, "", KitStyle::kBody, {0.5f, 1}, {0, -390}, {700, 100});
    card->txt_Des->alignment = TextAnchor::UpperCenter;
    return card;
}

Image* Dot(GameObject* body, const char* name, float x) {
    auto* dot = K::Widget(body, name, {0.5f, 1}, {x, -640}, {28, 28})->AddComponent<Image>();
    dot->cornerRadius = 14;
    dot->color = KitStyle::kGrey;
    dot->raycastTarget = false;
    return dot;
}
}  // namespace

void Popup_SelectAbility::BuildTemplate(GameObject& root) {
    // The back key leaves without an ability.
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_SelectAbility>(
        root, "选择能力", {900, 1400}, PopupUI::PopupAbility);
    // Declining is the "不用了" button; a close mark beside it would only repeat it.
    shell.close->gameObject()->SetActive(false);
    Ref<Popup_SelectAbility> self = popup;
    GameObject* body = shell.panel.body;

    K::Label(body, "看段视频，今天带上这项能力！", KitStyle::kBody, {0.5f, 1}, {0, -30}, {820, 64},
             KitStyle::kGreyText);
    popup->ability = Card(body);
    popup->img_Candidate_1 = Dot(body, "Candidate_1", -24);
    popup->img_Candidate_2 = Dot(body, "Candidate_2", 24);

    KitButton* change = K::Button(body, "BtnChangeAbility", K::Look::Secondary, "换一个",
                                  {420, 120}, {0.5f, 1}, {0, -690});
    popup->obj_BtnChangeAbility = change->gameObject();
    Bind(change->button, self, &Popup_SelectAbility::BtnChangeAbility);
    KitButton* take = K::Button(body, "BtnSelectByVideoAds", K::Look::Video, "免费领取", {660, 150},
                                {0.5f, 1}, {0, -840});
    Bind(take->button, self, &Popup_SelectAbility::BtnSelectByVideoAds);
    popup->btn_VideoAds = take;
    if (!take->icons.empty()) popup->img_BtnVideoAds = take->icons.front();
    Text* noVideo = K::Label(body, "暂时没有视频，请稍后再试", KitStyle::kSmall, {0.5f, 1},
                             {0, -1010}, {820, 56}, KitStyle::kGold);
    popup->obj_NoVideo = noVideo->gameObject();
    noVideo->gameObject()->SetActive(false);
    KitButton* home =
        K::Button(body, "BtnHome", K::Look::Secondary, "主页", {300, 110}, {0.5f, 0}, {-170, 40});
    Bind(home->button, self, &Popup_SelectAbility::BtnHome);
    KitButton* no = K::Button(body, "BtnNoThanks", K::Look::Secondary, "不用了", {300, 110},
                              {0.5f, 0}, {170, 40});
    no->SetColors(KitStyle::kGrey, KitStyle::kGreyEdge);
    Bind(no->button, self, &Popup_SelectAbility::BtnNoThanks);
    popup->btn_Default.push_back(no->button);

    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    root.SetActive(false);
}
