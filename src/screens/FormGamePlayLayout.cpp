/*
 * Builds the arena form as a tree of widgets and stores them in the form's own fields. Build
 * creates the form object, passes it to the section builders for the HUD, the top and the bottom,
 * then adds the gold counter. Along the way the slide tweens are collected in a main menu list and
 * a match list. The main menu set becomes the current one only at the end, when its list is full.
 */
#include "screens/FormGamePlayLayout.h"

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PlayerMaterialChanger.h"

namespace {
using K = ScreenKit;
constexpr float kM = KitStyle::kSafeMargin;
constexpr float kBanner = 160;  // kept free at the bottom for the banner strip
constexpr float kSlide = 0.3f;  // seconds

// Slides `o` in from `away` (canvas units off its place) to where it stands.
TweenPosition* Slide(GameObject* o, Vector2 away) {
    auto* t = o->AddComponent<TweenPosition>();
    // The resting place is read here, so the widget must already stand where it belongs when Slide
    // is called.
    Vector3 home = o->transform()->localPosition();
    t->from = home + Vector3(away.x, away.y, 0);
    t->to = home;
    t->duration = kSlide;
    t->ease = Ease::OutCubic;
    // Lets the slide run while the game's time scale is zero.
    t->ignoreTimeScale = true;
    // Leaves the widget at home; BuildHud samples 0 afterwards to start its group at the far end
    // instead.
    t->Sample(1);
    return t;
}

// A red badge with "!" on a shop button's corner; it pops when shown.
GameObject* Tip(KitButton* button) {
    // Anchored to the top right corner and pushed 16 units outward on both axes, so the badge
    // overlaps the button's edge.
    GameObject* tip = K::Widget(button->gameObject(), "Tip", {1, 1}, {16, 16}, {60, 60});
    K::Plate(tip, Color::FromBytes(236, 64, 58), 30);
    K::Label(tip, "!", KitStyle::kBody, {0.5f, 0.5f}, {0, 2}, {60, 60});
    auto* pop = tip->AddComponent<TweenScale>();
    pop->from = {0.4f, 0.4f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.3f;
    pop->ease = Ease::OutBack;
    pop->ignoreTimeScale = true;
    pop->Sample(1);
    return tip;
}

void BuildTop(GameObject* form, FormGamePlay& f) {
    GameObject* top = K::Fill(form, "Top");
    f.img_Rank = K::RankBadge(top, 0, 136, {1, 1}, {-kM, -kM + 8});
    GameObject* bar = K::Widget(top, "ExpBar", {1, 1}, {-kM, -kM - 150}, {236, 40});
    K::Plate(bar, KitStyle::kPlate, 20);
    // The fill starts with no width. Its 8 unit inset on both sides of the 236 wide bar leaves 236
    // - 16 = 220, which is kExpBarWidth; change the two together.
    GameObject* core = K::Widget(bar, "ExpCore", {0, 0.5f}, {8, 0}, {0, 24});
    f.img_ExpCore = K::Plate(core, KitStyle::kGold, 12);
    KitButton* settings =
        K::IconButton(top, "BtnSetting", KitIcon::Gear, 112, {1, 1}, {-kM, -kM - 220});
    Bind(settings->button, &f, &FormGamePlay::BtnSetting);

    GameObject* name = K::Widget(top, "Name", {0.5f, 1}, {0, -kM - 140}, {480, 96});
    auto* plate = name->AddComponent<Image>();
    plate->color = KitStyle::kPlate;
    plate->cornerRadius = 48;
    auto* field = name->AddComponent<InputField>();
    field->targetGraphic = plate;
    field->characterLimit = 12;
    field->textComponent = K::Label(name, "", KitStyle::kBody, {0.5f, 0.5f}, {0, 2}, {440, 96});
    // The hint is a new save's name: what the fighter is called until the player types one.
    field->placeholder = K::Label(name, FormGamePlay::DefaultName(), KitStyle::kBody, {0.5f, 0.5f},
                                  {0, 2}, {440, 96}, Color(1, 1, 1, 0.6f));
    // The listener holds the form by reference, which works because the field is a descendant of
    // the form's own object.
    field->onEndEdit.AddListener([&f](const std::string&) { f.Reload_Name(); });
    f.txt_Name = field;
    // Rank, experience bar, settings and name are all children of Top, so this one tween moves
    // them together.
    f.twn_Pos_MainMenu.push_back(Slide(top, {0, 520}));
}

// `row` is the height above the bottom edge. The lock and unlock groups share one spot on the
// button's face, so just one of them may be on at a time; ReloadZombieCityLock keeps that so.
void BuildZombieCity(GameObject* parent, FormGamePlay& f, float row) {
    KitButton* city =
        K::Button(parent, "BtnZombieCity", K::Look::Secondary, "", {320, 190}, {0, 0}, {kM, row});
    city->button->onClick.AddListener([&f] { f.BtnZombieCity(false); });
    f.obj_ZombieCity = city->gameObject();
    GameObject* face = city->face->gameObject();
    K::Label(face, "僵尸城", KitStyle::kButton, {0.5f, 1}, {0, -18}, {300, 70});
    GameObject* lock = K::Widget(face, "Lock", {0.5f, 0}, {0, 14}, {300, 80});
    city->icons.push_back(K::Icon(lock, KitIcon::Lock, 64, {0, 0.5f}, {22, 0}));
    // This text stands until the first countdown refresh, and has the same minutes and seconds
    // form that ReloadZombieCityLock writes.
    f.txt_ZombieCity_TimeUnlock =
        K::Label(lock, "12 : 00", KitStyle::kSmall + 6, {1, 0.5f}, {-18, 2}, {190, 64});
    f.obj_ZombieCity_Lock = lock;
    GameObject* open = K::Widget(face, "Unlock", {0.5f, 0}, {0, 14}, {300, 80});
    K::Label(open, "天数", KitStyle::kSmall + 4, {0.5f, 0.5f}, {-44, 2}, {110, 64},
             KitStyle::kGold);
    f.txt_ZombieCity_Level =
        K::Label(open, "1", KitStyle::kBody, {0.5f, 0.5f}, {52, 2}, {100, 64}, KitStyle::kGold);
    f.obj_ZombieCity_Unlock = open;
    open->SetActive(false);
}

// Day Z's own entry, between the Zombie City entry and the start-bigger
// offer; the form shows it while Day Z is open.
void BuildDayZ(GameObject* parent, FormGamePlay& f, float row) {
    // The -30 centres the button in the gap between its neighbours. On a 1080 wide canvas Zombie
    // City ends at kM + 320 and the start-bigger offer begins at 700 - kM; the middle is 510,
    // which is 540 - 30.
    KitButton* dayZ =
        K::Button(parent, "BtnDayZ", K::Look::Primary, "", {220, 190}, {0.5f, 0}, {-30, row});
    dayZ->SetColors(Color::FromBytes(214, 58, 72), Color::FromBytes(140, 28, 44));
    dayZ->button->onClick.AddListener([&f] { f.BtnZombieCity(true); });
    GameObject* face = dayZ->face->gameObject();
    K::Label(face, "天数 Z", KitStyle::kButton, {0.5f, 1}, {0, -20}, {210, 70});
    K::Label(face, "传送门开启", KitStyle::kSmall, {0.5f, 0}, {0, 26}, {210, 56}, KitStyle::kGold);
    f.obj_DayZ = dayZ->gameObject();
    // Stays off until ReloadZombieCityEntry finds that Day Z is offered.
    f.obj_DayZ->SetActive(false);
}

void BuildBottom(GameObject* form, FormGamePlay& f) {
    GameObject* bottom = K::Fill(form, "Bottom");
    // Heights in this group count from here, above the banner strip. The shops fill row to row +
    // 132, play row + 180 to row + 380, the best score line row + 400 to row + 464, and the
    // entries start at row + 500. A taller widget means moving those above it.
    float row = kBanner + kM;
    GameObject* shops = K::Fill(bottom, "Shops");
    KitButton* weapon =
        K::IconLabelButton(shops, "BtnWeapon", KitIcon::Axe, "武器", {300, 132}, {0, 0}, {kM, row});
    Bind(weapon->button, &f, &FormGamePlay::BtnWeapon);
    f.obj_Weapon_Tip = Tip(weapon);
    KitButton* skin = K::IconLabelButton(shops, "BtnCharSkin", KitIcon::Shirt, "皮肤", {300, 132},
                                         {1, 0}, {-kM, row});
    Bind(skin->button, &f, &FormGamePlay::BtnCharSkin);
    f.obj_CharSkin_Tip = Tip(skin);
    // Holds just the two shop buttons; play and the entries above stay visible when it is switched
    // off.
    f.obj_AllMainMenu = shops;

    KitButton* play = K::Button(bottom, "BtnStart", K::Look::Primary, "开始!", {640, 200},
                                {0.5f, 0}, {0, row + 180});
    Bind(play->button, &f, &FormGamePlay::BtnStart);
    f.btn_Default.push_back(play->button);
    f.txt_GameMode_BestCore = K::Label(bottom, "区域1       最好#10", KitStyle::kBody, {0.5f, 0},
                                       {0, row + 400}, {700, 64});
    BuildZombieCity(bottom, f, row + 500);
    BuildDayZ(bottom, f, row + 500);
    KitButton* video = K::Button(bottom, "BtnStartBigger", K::Look::Video, "变大开始", {380, 150},
                                 {1, 0}, {-kM, row + 520});
    Bind(video->button, &f, &FormGamePlay::BtnStartBigger);
    f.obj_Video = video->gameObject();
    // Not a screen slide but a short drop of 24 units with an overshoot, which
    // CountTime_SkakeStartBigger replays to draw the eye. It is therefore kept out of
    // twn_Pos_MainMenu.
    f.twn_Pos_Video = video->gameObject()->AddComponent<TweenPosition>();
    Vector3 at = video->transform()->localPosition();
    f.twn_Pos_Video->from = at + Vector3(0, 24, 0);
    f.twn_Pos_Video->to = at;
    f.twn_Pos_Video->duration = 0.35f;
    f.twn_Pos_Video->ease = Ease::OutBack;
    f.twn_Pos_Video->Sample(1);
    // CountTime_ShowStartBigger switches the offer on once a rewarded video is available.
    video->gameObject()->SetActive(false);
    // The highest widgets end at row + 690, which is 850 + kM, so a drop of 1100 takes the whole
    // group off screen while kM is below 250.
    f.twn_Pos_MainMenu.push_back(Slide(bottom, {0, -1100}));

    // The arrows hang on the form itself, not on Bottom, because each leaves through its own side
    // of the screen.
    KitButton* left = K::IconPress(form, "BtnLeft", KitIcon::ArrowLeft, 120, {0, 0.5f}, {kM, 40});
    Bind(left->button, &f, &FormGamePlay::BtnLeft);
    f.twn_Pos_MainMenu.push_back(Slide(left->gameObject(), {-300, 0}));
    KitButton* right =
        K::IconPress(form, "BtnRight", KitIcon::ArrowRight, 120, {1, 0.5f}, {-kM, 40});
    Bind(right->button, &f, &FormGamePlay::BtnRight);
    f.twn_Pos_MainMenu.push_back(Slide(right->gameObject(), {300, 0}));
}

void BuildHud(GameObject* form, FormGamePlay& f) {
    GameObject* hud = K::Fill(form, "Hud");
    GameObject* alive = K::Widget(hud, "Alive", {0.5f, 1}, {0, -kM - 8}, {380, 96});
    K::Plate(alive, KitStyle::kPlate, 48);
    f.txt_alive = K::Label(alive, "现存: 10", KitStyle::kNumber, {0.5f, 0.5f}, {0, 2}, {360, 96});
    f.obj_Alive = alive;
    KitButton* pause = K::IconButton(hud, "BtnPause", KitIcon::Pause, 112, {1, 1}, {-kM, -kM});
    Bind(pause->button, &f, &FormGamePlay::BtnPause);
    f.btn_Pause = pause->button;
    f.obj_Pause_Survival = pause->gameObject();
    TweenPosition* slide = Slide(hud, {0, 400});
    // Overrides the resting position set by Slide, so the HUD waits 400 units above its place
    // until the match layout slides it in.
    slide->Sample(0);
    f.twn_Pos_Gameplay.push_back(slide);
}
}  // namespace

FormGamePlay* FormGamePlayLayout::Build(GameObject* canvas, FormUI id, GUIManager& gui) {
    GameObject* form = K::Fill(canvas, "FormGamePlay");
    auto* f = form->AddComponent<FormGamePlay>();
    f->idForm = id;
    f->CanvasGroupAll = form->AddComponent<CanvasGroup>();
    f->playerMaterialChanger = form->AddComponent<PlayerMaterialChanger>();
    BuildHud(form, *f);
    BuildTop(form, *f);
    BuildBottom(form, *f);
    // The counter stays outside Top because gold has a tween field of its own for each layout, and
    // the match leaves its one empty.
    ScreenKit::Counter gold = K::MakeCounter(form, "Gold", KitIcon::Coin, {0, 1}, {kM, -kM});
    f->txt_Gold = gold.value;
    f->twn_Pos_Gold_MainMenu = Slide(gold.root, {0, 300});
    gold.root->AddComponent<CanvasGroup>();
    auto* flash = gold.root->AddComponent<TweenAlpha>();
    flash->from = 0.15f;
    flash->to = 1;
    flash->duration = 0.45f;
    flash->ignoreTimeScale = true;
    // Starts the counter fully opaque; the flash dips to 0.15 when it is played from its
    // beginning.
    flash->Sample(1);
    gui.twn_Alpha_Gold = flash;
    // Must follow the section builders: the list is copied, so a slide added to twn_Pos_MainMenu
    // later would be missing from twn_Pos.
    f->twn_Pos = f->twn_Pos_MainMenu;
    f->twn_Pos_Gold = f->twn_Pos_Gold_MainMenu;
    form->SetActive(false);
    return f;
}
