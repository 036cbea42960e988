// The layout of the end-of-match popup: one panel per view (defeat, last
// man, the two Zombie City days, the tutorial), each with its gold, the x3
// video and the controls that leave, shown by Show after their delays.
#include <string>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/PopupOpenMotion.h"
#include "kit/ScreenKit.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "screens/Card_ProcessionDay.h"
#include "screens/EndGamePicture.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "screens/Popup_EndGame.h"

namespace {
using K = ScreenKit;
constexpr float kPanelWidth = 960;
constexpr float kBarHeight = 30;

Image* Plate(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset,
             Vector2 size, Color color, float radius) {
    return K::Plate(K::Widget(parent, name, anchor, offset, size), color, radius);
}

// A view: its panel, switched off until Show picks it, popping in like
// every popup when it is switched on.
K::Panel View(GameObject* parent, const std::string& name, const std::string& title, float height) {
    // The holder covers the parent and carries the open motion, with the panel inside it. Only the
    // panel is returned, so BuildTemplate reaches the holder as the parent of v.root. The holder
    // is what must be switched on: a panel under an inactive holder stays hidden.
    GameObject* holder = K::Fill(parent, name);
    K::Panel panel = K::MakePanel(holder, title, {kPanelWidth, height});
    holder->AddComponent<PopupOpenMotion>()->zoom = K::PopIn(panel);
    holder->SetActive(false);
    return panel;
}

struct GoldRow {
    Text* gold;
    GameObject* x3;
    Image* x3Picture;
    Text* x3Gold;
    KitButton* button;
};

// The gold earned and the x3 video button under it, from `y` down.
GoldRow Gold(GameObject* body, float y) {
    // Hangs from the top centre of the body, so y is negative and a lower row has a smaller y. The
    // button stands 140 under the row: for y = -680 it is at -820.
    GameObject* row = K::Widget(body, "Gold", {0.5f, 1}, {0, y}, {520, 110});
    Plate(row, "Plate", {0.5f, 0.5f}, {0, 0}, {520, 100}, KitStyle::kPlate, 50);
    K::Icon(row, KitIcon::Coin, 96, {0.5f, 0.5f}, {-150, 0});
    Text* gold = K::Label(row, "0", KitStyle::kNumber * 1.3f, {0.5f, 0.5f}, {40, 2}, {320, 100},
                          KitStyle::kGold);
    KitButton* x3 =
        K::Button(body, "BtnX3Gold", K::Look::Video, "0000", {620, 150}, {0.5f, 1}, {0, y - 140});
    GameObject* badge = K::Widget(x3->gameObject(), "Badge", {0, 1}, {-18, 26}, {130, 76});
    Plate(badge, "Plate", {0.5f, 0.5f}, {0, 0}, {130, 76}, KitStyle::kOrange, 38);
    K::Label(badge, "x3", KitStyle::kButton, {0.5f, 0.5f}, {0, 2}, {120, 70});
    // A button may come without icons; x3Picture is then null, since front() on an empty list is
    // undefined.
    Image* picture = x3->icons.empty() ? nullptr : x3->icons.front().get();
    return {gold, x3->gameObject(), picture, x3->label.get(), x3};
}

// The parts of one Maps row. barCur and barBest stay null when the row is built without bars.
struct MapRow {
    Image *cur, *next, *barCur, *barBest;
    Text *zoneCur, *zoneNext, *noti;
};

// Current map, the road to the next one, the next map and the line under them.
MapRow Maps(GameObject* body, float y, bool bars) {
    MapRow m{};
    // The maps stand 340 to either side of the centre, and the line of text 240 under y, so the
    // next block has to start lower than that. BuildTemplate puts Gold another 100 down: at -680
    // for y = -340 and at -560 for y = -220.
    const float side = 340;
    m.cur = EndGamePicture::Create(body, "MapCur", 170, -side, y);
    m.next = EndGamePicture::Create(body, "MapNext", 170, side, y);
    m.zoneCur = K::Label(body, "区域 1", KitStyle::kSmall, {0.5f, 1}, {-side, y - 176}, {240, 48});
    m.zoneNext = K::Label(body, "区域 2", KitStyle::kSmall, {0.5f, 1}, {side, y - 176}, {240, 48});
    // The track is 8 larger than the bar on each side: 487 + 16 = 503 wide and 30 + 16 = 46 high,
    // with a radius of 23 for round ends. The bars start 8 from the left, so these numbers have to
    // change together.
    GameObject* track =
        K::Widget(body, "Track", {0.5f, 1}, {0, y - 70}, {487 + 16, kBarHeight + 16});
    Plate(track, "Back", {0.5f, 0.5f}, {0, 0}, {487 + 16, kBarHeight + 16}, KitStyle::kPlate,
          (kBarHeight + 16) / 2);
    // The defeat view gets two bars, handed back for BuildTemplate to store. The last man view
    // gets one full-length green bar that is not handed back.
    if (bars) {
        m.barBest = Plate(track, "ProcessBest", {0, 0.5f}, {8, 0}, {487, kBarHeight},
                          Color(1, 1, 1, 0.35f), kBarHeight / 2);
        m.barCur = Plate(track, "ProcessCur", {0, 0.5f}, {8, 0}, {487, kBarHeight}, KitStyle::kGold,
                         kBarHeight / 2);
    } else {
        Plate(track, "Done", {0, 0.5f}, {8, 0}, {487, kBarHeight}, KitStyle::kGreen,
              kBarHeight / 2);
    }
    m.noti = K::Label(body, "", KitStyle::kBody, {0.5f, 1}, {0, y - 240}, {880, 64});
    return m;
}

// Three stars in one object, so a single SetActive shows the whole burst. Built switched off;
// BuildTemplate makes two, 330 left and right of the centre.
GameObject* Fireworks(GameObject* parent, const std::string& name, float x) {
    GameObject* o = K::Widget(parent, name, {0.5f, 0.5f}, {x, 760}, {300, 300});
    K::Icon(o, KitIcon::Star, 140, {0.5f, 0.5f}, {0, 0})->color = KitStyle::kGold;
    K::Icon(o, KitIcon::Star, 80, {0.5f, 0.5f}, {-110, -90})->color = KitStyle::kOrange;
    K::Icon(o, KitIcon::Star, 64, {0.5f, 0.5f}, {100, -110})->color = Color::white();
    o->SetActive(false);
    return o;
}

// Builds one card per day in a centred row. Five cards take 5 * 168 + 4 * 12 = 888 of the panel's
// 960, so left is -444 + 84 = -360 and the centres lie at -360, -180, 0, 180 and 360. The list
// must keep this order: ShowZombieCity derives the day and its result from a card's index.
std::vector<Ref<Card_ProcessionDay>> DayStrip(GameObject* body, float y, int days) {
    std::vector<Ref<Card_ProcessionDay>> cards;
    const float width = 168, gap = 12;
    const float left = -(days * width + (days - 1) * gap) / 2 + width / 2;
    for (int i = 0; i < days; ++i) {
        GameObject* o = K::Widget(body, "Day" + std::to_string(i), {0.5f, 1},
                                  {left + i * (width + gap), y}, {width, 150});
        auto* plate = o->AddComponent<Image>();
        plate->color = KitStyle::kPanelBorder;
        plate->cornerRadius = 24;
        plate->raycastTarget = false;
        auto* card = o->AddComponent<Card_ProcessionDay>();
        card->idCard = i;
        card->txt_Day = K::Label(o, "天数 1", KitStyle::kSmall, {0.5f, 1}, {0, -8}, {width, 44});
        GameObject* win = K::Widget(o, "Win", {0.5f, 0}, {0, 10}, {84, 84});
        K::Icon(win, KitIcon::Star, 84)->color = KitStyle::kGold;
        GameObject* lose = K::Widget(o, "Lose", {0.5f, 0}, {0, 10}, {84, 84});
        K::Icon(lose, KitIcon::Close, 84);
        card->obj_Win = win;
        card->obj_Lose = lose;
        // Both marks start off, before ShowZombieCity hands the card a result through Reload.
        win->SetActive(false);
        lose->SetActive(false);
        cards.push_back(card);
    }
    return cards;
}

// The share button in the arena views' top right corner.
KitButton* ShareButton(GameObject* body) {
    return K::Button(body, "BtnShare", K::Look::Secondary, "分享", {190, 96}, {1, 1}, {-30, -24});
}

// Stands at the foot of the body, where y counts upwards from the bottom edge, unlike the rows
// hung from the top. The default width serves a button that stands alone; the Zombie City pair
// passes 400.
KitButton* LeaveButton(GameObject* body, const std::string& name, K::Look look,
                       const std::string& text, float x, float y, float width = 560) {
    return K::Button(body, name, look, text, {width, 140}, {0.5f, 0}, {x, y});
}
}  // namespace

// Builds the popup under root and fills the component's references. The SurvivalMode and
// ZombieCity layers hold two views each, while the tutorial is a single view directly under root.
// A day view is seen only when both its layer and its own holder are on, which is why
// ShowZombieCity switches both.
void Popup_EndGame::BuildTemplate(GameObject& root) {
    MatchPopupTemplates::FillParent(root);
    auto* p = root.AddComponent<Popup_EndGame>();
    p->idPopup = PopupUI::PopupEndGame;
    p->isViewGold = true;
    root.AddComponent<PopupOpenMotion>()->dim = K::FadingDim(&root);
    p->sprite_BtnOn = MatchPopupTemplates::VideoOn();
    p->sprite_BtnOff = MatchPopupTemplates::VideoOff();
    Ref<Popup_EndGame> self = p;

    // Arena: defeat and last man.
    GameObject* survival = K::Fill(&root, "SurvivalMode");
    p->obj_SurvivalMode = survival;
    {
        K::Panel v = View(survival, "KillBy", "你被淘汰了", 1360);
        p->obj_KillBy = v.root->transform()->parent()->gameObject();
        p->txt_Top_KillBy = K::Label(v.body, "#1", KitStyle::kTitle * 2, {0.5f, 1}, {0, -20},
                                     {600, 170}, KitStyle::kGold);
        K::Label(v.body, "击败你的是", KitStyle::kSmall, {0.5f, 1}, {0, -190}, {600, 48});
        p->txt_NameAttacker_KillBy =
            K::Label(v.body, "", KitStyle::kBody, {0.5f, 1}, {0, -240}, {800, 64});
        MapRow m = Maps(v.body, -340, true);
        p->img_MapCur_KillBy = m.cur;
        p->img_MapNext_KillBy = m.next;
        p->txt_ZoneCur_KillBy = m.zoneCur;
        p->txt_ZoneNext_KillBy = m.zoneNext;
        p->img_ProcessCur_KillBy = m.barCur;
        p->img_ProcessBest_KillBy = m.barBest;
        p->txt_NotiNextMap_KillBy = m.noti;
        GoldRow g = Gold(v.body, -680);
        p->txt_Gold_KillBy = g.gold;
        p->obj_BtnX3Gold_KillBy = g.x3;
        p->img_BtnX3Gold_KillBy = g.x3Picture;
        p->txt_X3Gold_KillBy = g.x3Gold;
        Bind(g.button->button, self, &Popup_EndGame::BtnX3Reward);
        KitButton* next = LeaveButton(v.body, "TouchToContinue", K::Look::Primary, "继续", 0, 40);
        p->obj_TouchToContinue_KillBy = next->gameObject();
        Bind(next->button, self, &Popup_EndGame::BtnContinue);
        // btn_Default collects the continue button of each view, five in all; the x3, share and
        // home buttons stay out of it.
        p->btn_Default.push_back(next->button);
        Bind(ShareButton(v.body)->button, self, &Popup_EndGame::BtnShare);
    }
    {
        K::Panel v = View(survival, "LastMan", "你赢了!", 1260);
        p->obj_LastMan = v.root->transform()->parent()->gameObject();
        K::Icon(v.body, KitIcon::Crown, 170, {0.5f, 1}, {0, -10});
        MapRow m = Maps(v.body, -220, false);
        p->img_MapCur_LastMan = m.cur;
        p->img_MapNext_LastMan = m.next;
        p->txt_ZoneCur_LastMan = m.zoneCur;
        p->txt_ZoneNext_LastMan = m.zoneNext;
        p->txt_NotiNextMap_LastMan = m.noti;
        GoldRow g = Gold(v.body, -560);
        p->txt_Gold_LastMan = g.gold;
        p->obj_BtnX3Gold_LastMan = g.x3;
        p->img_BtnX3Gold_LastMan = g.x3Picture;
        p->txt_X3Gold_LastMan = g.x3Gold;
        Bind(g.button->button, self, &Popup_EndGame::BtnX3Reward);
        KitButton* next =
            LeaveButton(v.body, "TouchToContinue", K::Look::Primary, "继续", 0, 40, 640);
        p->text_TouchToContinue_LastMan = next->label.get();
        Bind(next->button, self, &Popup_EndGame::BtnContinue);
        p->btn_Default.push_back(next->button);
        Bind(ShareButton(v.body)->button, self, &Popup_EndGame::BtnShare);
    }

    // Zombie City: the day lost and the day survived.
    GameObject* zombie = K::Fill(&root, "ZombieCity");
    p->obj_ZombieCity = zombie;
    const GameManager* gm = GameManager::instance.get();
    // The strip's length is fixed here, while ShowZombieCity reads MAX_DAY anew to split
    // zombieDay, so the two have to agree. With 5 cards built and a later MAX_DAY of 7, a
    // zombieDay of 5 would give d = 5 and no card would stand for the day just played.
    const int days = gm && gm->MAX_DAY > 0 ? gm->MAX_DAY : 5;
    // Both day views share one layout; the passes differ in their texts and in the fields that
    // receive the parts, so a new part needs an assignment in both branches below.
    for (bool lost : {true, false}) {
        K::Panel v =
            View(zombie, lost ? "Lose" : "Win", lost ? "你失败了" : "你存活了天数  1!", 1160);
        GameObject* view = v.root->transform()->parent()->gameObject();
        Image* boss = EndGamePicture::Create(v.body, "Boss", 200, 0, -20);
        auto strip = DayStrip(v.body, -250, days);
        GoldRow g = Gold(v.body, -450);
        Bind(g.button->button, self, &Popup_EndGame::BtnX3Reward);
        // Both buttons sit in one row object, so ShowZombieCity's timer reveals them with a single
        // SetActive. At 400 wide and 230 off the centre they cover -430 to -30 and 30 to 430,
        // inside the row's 880.
        GameObject* home = K::Widget(v.body, "Home", {0.5f, 0}, {0, 40}, {880, 140});
        Bind(LeaveButton(home, "BtnHome", K::Look::Secondary, "主页", -230, 0, 400)->button, self,
             &Popup_EndGame::BtnHome);
        KitButton* next = LeaveButton(home, "BtnContinue", K::Look::Primary,
                                      lost ? "再试一次" : "下一天", 230, 0, 400);
        Bind(next->button, self, &Popup_EndGame::BtnContinue);
        p->btn_Default.push_back(next->button);
        if (lost) {
            p->obj_ZombieCity_Lose = view;
            p->img_Boss_Lose = boss;
            p->listProcession_DayLose = strip;
            p->obj_Home_ZombieCity_Lose = home;
            p->obj_X3Gold_ZombieCity_Lose = g.x3;
            p->img_BtnX3Gold_ZombieCity_Lose = g.x3Picture;
            p->txt_Gold_ZombieCity_Lose = g.gold;
            p->txt_X3Gold_ZombieCity_Lose = g.x3Gold;
        } else {
            p->obj_ZombieCity_Win = view;
            p->img_Boss_Win = boss;
            p->listProcession_DayWin = strip;
            p->obj_Home_ZombieCity_Win = home;
            p->obj_X3Gold_ZombieCity_Win = g.x3;
            p->img_BtnX3Gold_ZombieCity_Win = g.x3Picture;
            p->txt_Gold_ZombieCity_Win = g.gold;
            p->txt_X3Gold_ZombieCity_Win = g.x3Gold;
            // Kept for the survived day only, since ShowZombieCity writes the day number into that
            // title and leaves the other one as built.
            p->txt_Title_ZombieCity_Win = v.title;
        }
    }

    // The tutorial.
    {
        K::Panel v = View(&root, "TutMode", "教程完成!", 900);
        p->obj_TutMode = v.root->transform()->parent()->gameObject();
        K::Icon(v.body, KitIcon::Crown, 170, {0.5f, 1}, {0, -20});
        K::Label(v.body, "你已经学会了战斗!", KitStyle::kBody, {0.5f, 1}, {0, -210}, {800, 64});
        // Laid out by hand because Gold would add an x3 button, which this view does not have.
        GameObject* row = K::Widget(v.body, "Gold", {0.5f, 1}, {0, -320}, {520, 110});
        Plate(row, "Plate", {0.5f, 0.5f}, {0, 0}, {520, 100}, KitStyle::kPlate, 50);
        K::Icon(row, KitIcon::Coin, 96, {0.5f, 0.5f}, {-150, 0});
        p->txt_Gold_Tut = K::Label(row, "0", KitStyle::kNumber * 1.3f, {0.5f, 0.5f}, {40, 2},
                                   {320, 100}, KitStyle::kGold);
        KitButton* next = LeaveButton(v.body, "TouchToContinue", K::Look::Primary, "继续", 0, 40);
        p->obj_TouchToContinue_Tut = next->gameObject();
        // Starts off, so the tutorial cannot be left through this button until something switches
        // it on; the other views' continue buttons are built switched on.
        next->gameObject()->SetActive(false);
        Bind(next->button, self, &Popup_EndGame::BtnContinue);
        p->btn_Default.push_back(next->button);
    }

    p->obj_EffectFirework_1 = Fireworks(&root, "Firework_1", -330);
    p->obj_EffectFirework_2 = Fireworks(&root, "Firework_2", 330);
    // The pairs hold the addresses of the fields, so *source fills audio_Win, audio_Lose and
    // audio_Click in turn. Each source gets a zero-sized object named after its clip.
    for (auto [source, clip] : {std::pair{&p->audio_Win, "win"}, std::pair{&p->audio_Lose, "lose"},
                                std::pair{&p->audio_Click, "click"}}) {
        auto* a = K::Widget(&root, clip, {0.5f, 0.5f}, {0, 0}, {0, 0})->AddComponent<AudioSource>();
        a->clip = AudioSystem::Clip(clip);
        *source = a;
    }
    root.SetActive(false);
}
