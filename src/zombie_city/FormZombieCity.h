#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Subscription.h"
#include "screens/FormBase.h"

class AudioSource;
class Card_Property;
class CanvasGroup;
class GameObject;
class Text;
class TweenAlpha;
class TweenScale;

// The Zombie City screen, one day per scene load: the day and the zombies
// left, the shield icons, the four upgrade cards bought with gold between
// days, the ready countdown, and the start of the match. Its match-wide
// flags are cleared whenever the screen opens. Built from the template
// "Form/FormZombieCity"; main thread only.
class FormZombieCity : public FormBase {
  public:
    static inline bool haveBoss = false;   // the boss of this match has appeared
    static inline bool is15Enemy = false;  // 15 or fewer zombies remain

    // A buy button's look: the colours of its face and of its bottom edge.
    struct ButtonLook {
        Color face, edge;
    };

    Ref<GameObject> obj_All;
    Ref<CanvasGroup> CanvasGroupAll;  // fades the whole form
    Ref<GameObject> obj_Ready;
    Ref<Text> txt_ReadyCount;
    Ref<TweenScale> twn_Scale_ReadyCount;
    Ref<GameObject> obj_Day;
    Ref<Text> txt_Day;
    Ref<GameObject> obj_RemainingZombie;
    Ref<Text> txt_RemainingZombie;                // written by the Zombie City driver during play
    std::vector<Ref<TweenAlpha>> twn_ListShield;  // one fade per shield icon, in order
    Ref<Text> txt_Gold;
    Ref<TweenAlpha> twn_Alpha_Gold;  // the gold counter's flash, lent to the screen manager
    std::vector<Ref<Card_Property>> cardProperty;  // one per Property, in order
    ButtonLook sprite_ButtonOn, sprite_ButtonOff;
    Color color_TextValueOn, color_TextValueOff, color_TextCostOn, color_TextCostOff;
    Ref<GameObject> obj_Upgrade;    // the upgrade panel shown between days
    Ref<GameObject> obj_Pause;      // the pause button
    Ref<GameObject> obj_FirstGame;  // the hint of the first game
    Ref<Text> txt_Day_Upgrade;      // the day again, on the upgrade panel's title

    void Show() override;
    void BtnPlayGame();
    void BtnPause();
    void ReloadUpgrade();
    // Fades in one icon per shield left this life, out the used ones.
    void ReloadShield();

    // The layout of "Form/FormZombieCity".
    static void BuildTemplate(GameObject& root);

    // "天数 " and the day shown: "Z" for Day Z, else zombie_level + 1.
    static std::string DayText(int zombie_level);

  private:
    // Hands the screen manager and the zombies' driver this screen's parts.
    void BindToScene();
    Sequence CountTime_Ready();
    void ShowCount(const char* text, AudioSource* sound);
    void ReloadCard(Card_Property& card);
    void RebaseFloatingTexts();

    bool isFirstGame_ = false;
    Subscription shieldChanged_;
};
