// The layout of the skin shop: a light dim that leaves the dancing player in
// view above a panel at the bottom, with the tabs, a page of tiles, the bonus
// line and either the buy row (gold price, video trial) or the equip row.
#include <array>

#include "kit/KitButton.h"
#include "kit/KitIcons.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "shops/Item_Skin.h"
#include "shops/Popup_CharacterSkin.h"

namespace {
constexpr Vector2 kPanel{1000, 920};
// Above the banner strip of the menu.
constexpr float kAboveBanner = 180;
// Gaps lie only between tiles, so a row has one gap fewer than it has tiles: three tiles would
// take three sizes and two gaps.
constexpr float kPageWidth =
    Item_Skin::kColumns * Item_Skin::kSize + (Item_Skin::kColumns - 1) * Item_Skin::kGap;
constexpr float kPageHeight = 2 * Item_Skin::kSize + Item_Skin::kGap;
// Order matters: index t names tab t and, below, the page pushed in the same pass.
constexpr std::array<const char*, Popup_CharacterSkin::kTabs> kTabNames = {"帽子", "盾牌", "短裤",
                                                                           "套装"};
}  // namespace

// Builds the widgets under root, keeps the ones the popup's logic needs in its fields, then wires
// the buttons.
void Popup_CharacterSkin::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_CharacterSkin>(
        root, "皮肤", kPanel, PopupUI::PopupSkinChar);
    popup->isViewGold = true;
    popup->obj_item = Template{"Item_Skin", &Item_Skin::BuildTemplate};

    // The player dances above the panel: the dim only hints.
    if (auto* fade = shell.root->transform()->Find("Dim")->gameObject()->GetComponent<TweenAlpha>())
        fade->to = 0.25f;
    // Anchor and pivot both sit at the bottom centre, so the offset is the height of the panel's
    // lower edge: a panel 920 high covers 180 to 1100 above the bottom of its parent.
    auto* panelRect = shell.panel.root->GetComponent<RectTransform>();
    panelRect->SetAnchorPoint({0.5f, 0});
    panelRect->pivot = {0.5f, 0};
    panelRect->SetAnchoredPosition({0, kAboveBanner});
    GameObject* body = shell.panel.body;

    // The listeners copy this Ref and test it before calling, so a click that arrives after the
    // popup is gone does nothing.
    Ref<Popup_CharacterSkin> self = popup;
    // Four tabs and three gaps fill the page width exactly: each tab gives up 8, 32 in all, and
    // each gap takes back 32/3. Another number of tabs needs both figures reworked.
    const float tabWidth = kPageWidth / kTabs - 8;
    for (int32_t t = 0; t < kTabs; ++t) {
        const float x =
            -kPageWidth / 2 + tabWidth / 2 + static_cast<float>(t) * (tabWidth + 32.0f / 3);
        GameObject* tab = K::Widget(body, "Tab", {0.5f, 1}, {x, -24}, {tabWidth, 100});
        auto* plate = tab->AddComponent<Image>();
        plate->color = popup->tabOff;
        plate->cornerRadius = KitStyle::kRadius;
        K::Label(tab, kTabNames[static_cast<size_t>(t)], KitStyle::kButton, {0.5f, 0.5f}, {0, 0},
                 {tabWidth, 90})
            ->bold = true;
        tab->AddComponent<Button>()->onClick.AddListener([self, t] {
            if (self) self->PickTab(t);
        });
        popup->label_tabs.push_back(plate);

        // The pages share one place and would overlap if more than one were active. Plate and page
        // are pushed in the same pass, which keeps both at index t.
        GameObject* page = K::Widget(body, "Page", {0.5f, 1}, {0, -150}, {kPageWidth, kPageHeight});
        popup->label_container.push_back(page);
    }
    // Second names for the same four pages, in the order of kTabNames. hair_container is therefore
    // the page of the second tab, the one labelled as shields.
    popup->hat_container = popup->label_container[0];
    popup->hair_container = popup->label_container[1];
    popup->short_container = popup->label_container[2];
    popup->outfit_container = popup->label_container[3];

    popup->txt_des =
        K::Label(body, "", KitStyle::kBody, {0.5f, 0}, {0, 190}, {kPageWidth, 64}, KitStyle::kGold);

    // This row and LabelSelect below take the same rectangle, so only one of them may be visible
    // at a time.
    GameObject* buy = K::Widget(body, "LabelBuy", {0.5f, 0}, {0, 24}, {kPageWidth, 150});
    KitButton* gold = K::Button(buy, "BtnBuy", K::Look::Price, "0", {440, 150}, {0, 0.5f}, {0, 0});
    popup->btn_buy = gold->gameObject();
    popup->txt_price = gold->label.get();
    popup->txt_price->bold = true;
    KitButton* video =
        K::Button(buy, "BtnAds", K::Look::Video, "试穿一局", {440, 150}, {1, 0.5f}, {0, 0});
    popup->btn_ads = video->gameObject();
    popup->obj_label_buy = buy;

    GameObject* select = K::Widget(body, "LabelSelect", {0.5f, 0}, {0, 24}, {kPageWidth, 150});
    KitButton* equip =
        K::Button(select, "BtnEquip", K::Look::Secondary, "选择", {520, 150}, {0.5f, 0.5f}, {0, 0});
    popup->bt_equip = equip;
    popup->txt_select = equip->label.get();
    popup->txt_select->outlineWidth = 0;
    popup->txt_select->bold = true;
    // The mark is a widget of its own at the right end of the row, so it can be switched through
    // obj_1Time without touching the equip button.
    GameObject* once = K::Widget(select, "OneTime", {1, 0.5f}, {0, 0}, {180, 90});
    K::Plate(once, KitStyle::kOrange, 45);
    K::Label(once, "限一局", KitStyle::kSmall, {0.5f, 0.5f}, {0, 0}, {170, 80})->bold = true;
    popup->obj_1Time = once;
    popup->obj_label_select = select;

    // A child of the panel's root, not of its body, with a positive offset from the top edge: it
    // rises above the panel.
    GameObject* cheer = K::Widget(shell.panel.root, "Unlocked", {0.5f, 1}, {0, 110}, {700, 120});
    K::Plate(cheer, KitStyle::kGreen, 60);
    popup->txt_Unlocked =
        K::Label(cheer, "解锁成功!", KitStyle::kTitle, {0.5f, 0.5f}, {0, 0}, {680, 110});
    popup->txt_Unlocked->bold = true;
    // OutBack overshoots, so the cheer grows from 0.4 to slightly past full size and then settles
    // at 1.
    auto* pop = cheer->AddComponent<TweenScale>();
    pop->from = {0.4f, 0.4f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.3f;
    pop->ease = Ease::OutBack;
    cheer->SetActive(false);
    popup->obj_Unlocked = cheer;
    popup->twn_Unlocked = pop;

    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    // The source sits on the root because the cheer itself is switched off between unlocks.
    popup->audio_Unlock = root.AddComponent<AudioSource>();
    popup->audio_Unlock->clip = AudioSystem::Clip("size_up");

    gold->button->onClick.AddListener([self] {
        if (self) self->Unlock_Gold();
    });
    video->button->onClick.AddListener([self] {
        if (self) self->Unlock_Ads();
    });
    equip->button->onClick.AddListener([self] {
        if (self) self->Equip();
    });
    shell.close->button->onClick.AddListener([self] {
        if (self) self->BtnClose();
    });
    // Building must not show the popup, so the finished tree is left switched off.
    root.SetActive(false);
}
