#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/FormBase.h"

class CanvasGroup;
class GameObject;
class Image;
class InputField;
class NetworkTime;
class PlayerMaterialChanger;
class Text;
class TweenPosition;

// The form of every arena scene: first the main menu laid over the live
// arena, then, when play is pressed, the match HUD of that same arena. It
// switches layouts by swapping the tweens the screen manager slides.
class FormGamePlay : public FormBase {
  public:
    // The player name that switches the debug console on (7 lowercase letters).
    static inline std::string debugPlayerName = "devmode";
    static constexpr float kExpBarWidth = 220;  // canvas units
    static constexpr int kZombieCityUnlockMinutes = 12;
    static constexpr const char* kSaveDayZ =
        "save_day_z";  // the day of the month Day Z was entered

    Ref<GameObject> obj_AllMainMenu;
    bool isMainMenu = true;
    Ref<CanvasGroup> CanvasGroupAll;
    std::vector<Ref<TweenPosition>> twn_Pos_MainMenu;
    Ref<TweenPosition> twn_Pos_Gold_MainMenu;
    std::vector<Ref<TweenPosition>> twn_Pos_Gameplay;
    Ref<TweenPosition> twn_Pos_Gold_Gameplay;  // empty: no gold in the match
    Ref<GameObject> obj_Alive;
    Ref<Text> txt_alive;
    Ref<GameObject> obj_Pause_Survival;
    Ref<Text> txt_Gold;
    Ref<Image> img_Rank;
    Ref<Image> img_ExpCore;
    Ref<GameObject> obj_Video;
    Ref<TweenPosition> twn_Pos_Video;
    Ref<InputField> txt_Name;
    Ref<GameObject> obj_Weapon_Tip, obj_CharSkin_Tip;
    Ref<GameObject> obj_ZombieCity;
    Ref<Text> txt_GameMode_BestCore;
    Ref<Text> txt_ZombieCity_Level;
    Ref<Text> txt_ZombieCity_TimeUnlock;
    Ref<GameObject> obj_ZombieCity_Lock, obj_ZombieCity_Unlock;
    Ref<GameObject> obj_DayZ;  // the Day Z entry: BtnZombieCity(true)
    Ref<PlayerMaterialChanger> playerMaterialChanger;

    FormGamePlay();
    ~FormGamePlay() override;

    // The name of a new save; the name field shows it as its hint, and an
    // empty name falls back to it.
    static const std::string& DefaultName();

    void Start() override;
    void Show() override;

    void BtnStart();
    void BtnZombieCity(bool isDayZ);
    void BtnWeapon();
    void BtnCharSkin();
    void BtnLeft();
    void BtnRight();
    void BtnSetting();
    void BtnPause();
    void BtnStartBigger();
    void Reload_Name();
    void Reload_Gold();
    void Reload_Rank();
    void Reload_GameMode_BestCore();
    // Day Z opens once a day to a player who has Zombie City and came back
    // on a later day than the first, until the regular days reach it.
    bool DayZOffered() const;

  private:
    void StartFirstMatch();
    void LayOutMainMenu();
    void TakeLayout(bool mainMenu);
    void RebaseFloatingTexts();
    void DressPlayer();
    void SwapSkinColour();
    void StepColour(bool forward);
    static void HandOverColour(int32_t from, int32_t to);
    void EndOneGameSkin();
    void ApplyDebugConsole();
    // The lock look and countdown, then whether Day Z is offered.
    void ReloadZombieCityEntry();
    void ReloadZombieCityLock();
    void StartMatchRunning();
    Sequence CountTime_ShowStartBigger();
    Sequence CountTime_SkakeStartBigger();
    Sequence ReloadForm();
    void GetGoogleTime();

    std::unique_ptr<NetworkTime> networkTime_;
};
