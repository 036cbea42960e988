// The layout of the Zombie City screen: gold, shields and the pause button
// at the top, the day and the zombies left once the day runs, the countdown
// in the middle and the upgrade panel in the lower part, clear of the
// banner strip.
#include <string>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "persistence/GameContent.h"
#include "persistence/Property.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "screens/EndGamePicture.h"
#include "screens/MatchPopupTemplates.h"
#include "zombie_city/Card_Property.h"
#include "zombie_city/FormZombieCity.h"

namespace {
using K = ScreenKit;
constexpr float kM = KitStyle::kSafeMargin;
constexpr float kBanner = 160;  // kept free at the bottom for the banner strip
constexpr float kShield = 76;   // shield icon size
// Two cards and the 24 between them take 924 of the upgrade panel's width of 1000, so a wider card
// needs a wider panel.
constexpr Vector2 kCard{450, 330};

// Slides `o` in from `away` to where it stands, in real time (the form
// slides while the game is paused between days).
TweenPosition* Slide(GameObject* o, Vector2 away) {
    // The current position becomes the end of the slide, so the widget must be in place before
    // this is called. With home y -40 and `away` y 300, it starts at 260. Sampling at 1 leaves it
    // at home until the tween is played.
    auto* t = o->AddComponent<TweenPosition>();
    Vector3 home = o->transform()->localPosition();
    t->from = home + Vector3(away.x, away.y, 0);
    t->to = home;
    t->duration = 0.3f;
    t->ease = Ease::OutCubic;
    t->ignoreTimeScale = true;
    t->Sample(1);
    return t;
}

// No starting value is applied here, so the caller samples the end it wants: the gold counter
// begins at 1 and the shields at 0.
TweenAlpha* Fade(GameObject* o, float from, float to, float seconds) {
    o->AddComponent<CanvasGroup>();
    auto* t = o->AddComponent<TweenAlpha>();
    t->from = from;
    t->to = to;
    t->duration = seconds;
    t->ignoreTimeScale = true;
    return t;
}

void BuildTop(GameObject* all, FormZombieCity& f) {
    K::Counter gold = K::MakeCounter(all, "Gold", KitIcon::Coin, {0, 1}, {kM, -kM});
    f.txt_Gold = gold.value;
    f.twn_Pos_Gold = Slide(gold.root, {0, 300});
    // Playing this dips the counter to 0.15 and brings it back to full in 0.45 seconds. It sits
    // beside the slide on the same widget, one tween driving alpha and the other position.
    TweenAlpha* flash = Fade(gold.root, 0.15f, 1, 0.45f);
    flash->Sample(1);
    f.twn_Alpha_Gold = flash;

    // One icon per shield level the property offers; the unbought ones stay clear.
    GameObject* shields = K::Widget(all, "Shields", {0, 1}, {kM + 8, -kM - 112}, {600, kShield});
    const auto& properties = GameContent::instance().listProperty;
    const auto shieldIndex = static_cast<size_t>(Property::ShieldTime);
    // Each cost buys one level, so the number of costs is the highest level and also the number of
    // icons. A table without the property gives an empty row.
    const size_t count =
        shieldIndex < properties.size() ? properties[shieldIndex].costUpgrade.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        // Icons stand 84 units apart, the size of 76 plus a gap of 8, so the third starts at x
        // 168. The row is 600 wide.
        GameObject* slot =
            K::Widget(shields, "Shield_" + std::to_string(i), {0, 0.5f},
                      {static_cast<float>(i) * (kShield + 8), 0}, {kShield, kShield});
        K::Icon(slot, KitIcon::Shield, kShield);
        TweenAlpha* fade = Fade(slot, 0, 1, 0.25f);
        fade->Sample(0);
        // Pushed in slot order, because ReloadShield treats the list index as the shield's number.
        f.twn_ListShield.push_back(fade);
    }
    f.twn_Pos.push_back(Slide(shields, {-700, 0}));

    KitButton* pause = K::IconButton(all, "BtnPause", KitIcon::Pause, 112, {1, 1}, {-kM, -kM});
    Ref<FormZombieCity> self = &f;
    Bind(pause->button, self, &FormZombieCity::BtnPause);
    f.btn_Pause = pause->button;
    f.obj_Pause = pause->gameObject();
    f.twn_Pos.push_back(Slide(pause->gameObject(), {0, 300}));

    GameObject* day = K::Widget(all, "Day", {0.5f, 1}, {0, -kM - 4}, {340, 92});
    K::Plate(day, KitStyle::kPlate, 46);
    f.txt_Day = K::Label(day, "天数 1", KitStyle::kNumber, {0.5f, 0.5f}, {0, 2}, {320, 86});
    f.obj_Day = day;
    f.twn_Pos.push_back(Slide(day, {0, 300}));
    // Hidden until CountTime_Ready shows it as the match goes live; Show replaces the sample text
    // with the real day.
    day->SetActive(false);

    GameObject* left = K::Widget(all, "RemainingZombie", {0.5f, 1}, {0, -kM - 112}, {300, 76});
    K::Plate(left, Color::FromBytes(46, 110, 52, 200), 38);
    K::Label(left, "僵尸", KitStyle::kSmall + 4, {0, 0.5f}, {24, 2}, {110, 64},
             Color::FromBytes(190, 240, 170));
    // The 0 stands until Show writes the day's enemy count. BindToScene also hands this label to
    // the driver, which keeps it current during play.
    f.txt_RemainingZombie =
        K::Label(left, "0", KitStyle::kNumber - 8, {1, 0.5f}, {-28, 2}, {160, 70});
    f.obj_RemainingZombie = left;
    f.twn_Pos.push_back(Slide(left, {0, 400}));
    left->SetActive(false);
}

void BuildReady(GameObject* all, FormZombieCity& f) {
    GameObject* ready = K::Widget(all, "Ready", {0.5f, 0.5f}, {0, 600}, {900, 300});
    f.txt_ReadyCount = K::Label(ready, "3", 220, {0.5f, 0.5f}, {0, 0}, {900, 300}, KitStyle::kGold);
    f.txt_ReadyCount->outlineWidth = 8;
    // ShowCount replays this for every count. The shrink from 1.8 to 1 takes 0.3 seconds, well
    // inside the 0.8 to 1 second a count stays up.
    auto* pop = f.txt_ReadyCount->gameObject()->AddComponent<TweenScale>();
    pop->from = {1.8f, 1.8f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.3f;
    pop->ease = Ease::OutBack;
    f.twn_Scale_ReadyCount = pop;
    f.obj_Ready = ready;
    ready->SetActive(false);

    GameObject* hint = K::Widget(all, "FirstGame", {0.5f, 0.5f}, {0, -330}, {860, 180});
    K::Plate(hint, KitStyle::kPlate, KitStyle::kPanelRadius);
    K::Label(hint, "消灭所有僵尸，活过这一天！", KitStyle::kBody, {0.5f, 1}, {0, -24}, {820, 64},
             KitStyle::kGold);
    K::Label(hint, "拖动移动，松手自动攻击", KitStyle::kSmall, {0.5f, 0}, {0, 28}, {820, 56});
    f.obj_FirstGame = hint;
    // Show turns the hint on for a first game, and the end of the countdown turns it off again.
    hint->SetActive(false);
}

Card_Property* BuildCard(GameObject* parent, size_t i, Vector2 at) {
    GameObject* root = K::Widget(parent, "Card_" + std::to_string(i), {0.5f, 1}, at, kCard);
    K::Plate(root, KitStyle::kPanelBorder, KitStyle::kRadius);
    K::Plate(K::Fill(root, "Inner", 6), Color::FromBytes(40, 64, 132), KitStyle::kRadius - 6);
    auto* card = root->AddComponent<Card_Property>();
    // The index is the Property value that BtnUpdate and ReloadCard look up, so cards must be
    // built in that order.
    card->id = card->type = static_cast<int>(i);
    card->icon = EndGamePicture::Create(root, "Icon", 120, -kCard.x / 2 + 84, -24);
    if (Text* glyph = card->icon->gameObject()->GetComponentInChildren<Text>(true))
        glyph->fontSize = 64;
    card->txt_Value = K::Label(root, "", KitStyle::kSmall + 4, {1, 1}, {-20, -34}, {270, 110});
    card->txt_Value->alignment = TextAnchor::MiddleLeft;

    // The "000" is replaced by the real price in ReloadCard, or the whole button is hidden at the
    // maximum level.
    KitButton* buy =
        K::Button(root, "BtnUpdate", K::Look::Price, "000", {390, 124}, {0.5f, 0}, {0, 24});
    Ref<Card_Property> self = card;
    Bind(buy->button, self, &Card_Property::BtnUpdate);
    card->obj_BtnBuy = buy->gameObject();
    card->img_Button = buy->faceImage.get();
    // The cost text is the button's own label, not a separate widget, which is why ReloadCard
    // colours it through the button's look as well.
    card->txt_Cost = buy->label.get();

    // Takes the same place at the bottom of the card as the buy button. ReloadCard shows one and
    // hides the other, so the two must be switched together.
    GameObject* max = K::Widget(root, "Max", {0.5f, 0}, {0, 30}, {390, 112});
    K::Plate(max, KitStyle::kTitleBar, KitStyle::kRadius);
    K::Icon(max, KitIcon::Crown, 76, {0, 0.5f}, {40, 0});
    Text* maxText = K::Label(max, "已满级", KitStyle::kButton, {0.5f, 0.5f}, {30, 2}, {260, 90});
    maxText->outlineColor = KitStyle::kOrangeEdge;
    card->obj_Max = max;
    max->SetActive(false);
    return card;
}

void BuildUpgrade(GameObject* all, FormZombieCity& f) {
    // Anchored to the bottom and raised by the banner strip and the margin, so changing kBanner
    // moves the whole panel.
    GameObject* area = K::Widget(all, "Upgrade", {0.5f, 0}, {0, kBanner + kM}, {1000, 1140});
    K::Panel panel = K::MakePanel(area, "天数 1", {1000, 1140});
    f.txt_Day_Upgrade = panel.title;
    GameObject* body = panel.body;
    K::Label(body, "用金币升级，永久有效", KitStyle::kSmall, {0.5f, 1}, {0, -18}, {900, 50},
             KitStyle::kGreyText);
    // Lays the cards out two by two and fills cardProperty in index order. A card whose index has
    // no entry in the property list keeps its template look, since ReloadCard returns early.
    for (size_t i = 0; i < 4; ++i) {
        // Columns sit at x -237 and 237, which leaves 24 between cards 450 wide. The second row is
        // at -84 - 330 - 24 = -438, the same gap downwards.
        const float x = i % 2 == 0 ? -kCard.x / 2 - 12 : kCard.x / 2 + 12;
        const float y = i < 2 ? -84 : -84 - kCard.y - 24;
        f.cardProperty.push_back(BuildCard(body, i, {x, y}));
    }
    KitButton* play =
        K::Button(body, "BtnPlayGame", K::Look::Primary, "开始", {620, 190}, {0.5f, 0}, {0, 36});
    Ref<FormZombieCity> self = &f;
    Bind(play->button, self, &FormZombieCity::BtnPlayGame);
    f.btn_Default.push_back(play->button);
    f.obj_Upgrade = area;
    // Show turns the panel on except in a first game, and BtnPlayGame turns it off.
    area->SetActive(false);
}
}  // namespace

void FormZombieCity::BuildTemplate(GameObject& root) {
    MatchPopupTemplates::FillParent(root);
    auto* f = root.AddComponent<FormZombieCity>();
    f->idForm = FormUI::FormZombieCity;
    f->CanvasGroupAll = root.AddComponent<CanvasGroup>();
    GameObject* all = K::Fill(&root, "All");
    f->obj_All = all;
    // These looks and colours are only stored here; ReloadCard picks between the pairs by
    // comparing the gold with the price.
    f->sprite_ButtonOn = {KitStyle::kBlue, KitStyle::kBlueEdge};
    f->sprite_ButtonOff = {KitStyle::kGrey, KitStyle::kGreyEdge};
    f->color_TextValueOn = KitStyle::kText;
    f->color_TextValueOff = Color::FromBytes(160, 172, 196);
    f->color_TextCostOn = KitStyle::kGold;
    f->color_TextCostOff = Color::FromBytes(255, 120, 110);
    // The builders write their widgets into the form's fields, which Show and the countdown then
    // use, so a new part needs its field set in one of them.
    BuildReady(all, *f);
    BuildUpgrade(all, *f);
    BuildTop(all, *f);
}
