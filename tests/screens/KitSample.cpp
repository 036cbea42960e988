#include "KitSample.h"

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/PopupBase.h"

namespace {
constexpr float kM = KitStyle::kSafeMargin;
constexpr float kBanner = 160;  // kept free at the bottom for the banner strip
}  // namespace

// Positions are an anchor plus an offset with y pointing up, so {1, 1} with {-kM, -kM} is one safe
// margin in from the top right corner.
KitSample::Menu KitSample::BuildMenu(GameObject* canvas) {
    using K = ScreenKit;
    Menu m{};
    m.form = K::Fill(canvas, "FormSample");
    m.gold = K::MakeCounter(m.form, "Gold", KitIcon::Coin, {0, 1}, {kM, -kM});
    m.gold.value->text = "12580";

    m.rank = K::RankBadge(m.form, 3, 136, {1, 1}, {-kM, -kM + 8})->gameObject();
    GameObject* bar = K::Widget(m.form, "ExpBar", {1, 1}, {-kM - 150, -kM - 38}, {236, 40});
    auto* back = bar->AddComponent<Image>();
    back->color = KitStyle::kPlate;
    back->cornerRadius = 20;
    back->raycastTarget = false;
    // The fill leaves 8 units round it inside the 236 x 40 bar: 236 - 2 * 8 = 220 wide when full
    // and 40 - 2 * 8 = 24 high. The factor 0.6 makes it 132 wide.
    auto* fill =
        K::Widget(bar, "ExpCore", {0, 0.5f}, {8, 0}, {220 * 0.6f, 24})->AddComponent<Image>();
    fill->color = KitStyle::kGold;
    fill->cornerRadius = 12;
    fill->raycastTarget = false;

    KitButton* settings =
        K::IconButton(m.form, "BtnSetting", KitIcon::Gear, 112, {1, 1}, {-kM, -kM - 170});
    GameObject* name = K::Widget(m.form, "Name", {0.5f, 1}, {0, -kM - 150}, {480, 96});
    auto* plate = name->AddComponent<Image>();
    plate->color = KitStyle::kPlate;
    plate->cornerRadius = 48;
    K::Label(name, "玩家一号", KitStyle::kBody, {0.5f, 0.5f}, {0, 2}, {440, 96});

    KitButton* left =
        K::IconPress(m.form, "BtnLeft", KitIcon::ArrowLeft, 120, {0, 0.5f}, {kM, 200});
    KitButton* right =
        K::IconPress(m.form, "BtnRight", KitIcon::ArrowRight, 120, {1, 0.5f}, {-kM, 200});

    // The bottom rows count up from here, so a change to the banner height moves them together.
    // Their offsets must step by more than a button's height: play at 180 and video at 420 are 240
    // apart, and play is 200 tall.
    float row = kBanner + kM;
    KitButton* weapon =
        K::Button(m.form, "BtnWeapon", K::Look::Secondary, "武器", {300, 132}, {0, 0}, {kM, row});
    KitButton* skin = K::Button(m.form, "BtnCharSkin", K::Look::Secondary, "皮肤", {300, 132},
                                {1, 0}, {-kM, row});
    m.play = K::Button(m.form, "BtnStart", K::Look::Primary, "开始!", {600, 200}, {0.5f, 0},
                       {0, row + 180});
    m.video = K::Button(m.form, "BtnStartBigger", K::Look::Video, "变大开始", {480, 132}, {0.5f, 0},
                        {0, row + 420});
    K::Label(m.form, "区域1       最好#50", KitStyle::kBody, {0.5f, 0}, {0, row + 586}, {700, 64});
    m.locked = K::Button(m.form, "BtnZombieCity", K::Look::Secondary, "11 : 05", {300, 132}, {0, 0},
                         {kM, row + 700});
    // Hung on the face, the lock moves with it, and it is in the icons list before SetInteractable
    // runs.
    m.locked->icons.push_back(
        K::Icon(m.locked->face->gameObject(), KitIcon::Lock, 72, {0, 1}, {-10, 14}));
    m.locked->SetInteractable(false);
    m.price =
        K::Button(m.form, "BtnUnlock", K::Look::Price, "500", {300, 132}, {1, 0}, {-kM, row + 700});
    // The layout test takes its overlap and label checks from this list, so a new button has to be
    // added here to be covered.
    m.buttons = {settings, left, right, weapon, skin, m.play, m.video, m.locked, m.price};
    return m;
}

KitSample::Dialog KitSample::BuildPopup(GameObject* popupLayer) {
    using K = ScreenKit;
    Dialog d{};
    d.shell = K::MakePopup(popupLayer, "Popup_Sample", "暂停", {900, 1000});
    d.popup = d.shell.root->AddComponent<PopupBase>();
    d.popup->isCloseByEscape = true;
    // The listener copies the popup pointer, because d is a local that is gone by the time the
    // button is clicked.
    d.shell.close->button->onClick.AddListener([p = d.popup] { p->Close(true); });
    GameObject* body = d.shell.panel.body;
    K::Label(body, "区域 2", KitStyle::kTitle, {0.5f, 1}, {0, -40}, {760, 90});
    K::Label(body, "天数 3", KitStyle::kBody, {0.5f, 1}, {0, -140}, {760, 64}, KitStyle::kGold);
    // The three buttons step down by 170 from the top of the body, which leaves 38 between buttons
    // 132 tall.
    KitButton* video =
        K::Button(body, "BtnVideo", K::Look::Video, "免费领取", {620, 132}, {0.5f, 1}, {0, -250});
    KitButton* price =
        K::Button(body, "BtnBuy", K::Look::Price, "200", {620, 132}, {0.5f, 1}, {0, -420});
    KitButton* full =
        K::Button(body, "BtnFull", K::Look::Secondary, "已满", {620, 132}, {0.5f, 1}, {0, -590});
    full->SetInteractable(false);
    d.buttons = {d.shell.close, video, price, full};
    d.shell.root->SetActive(false);
    return d;
}
