#pragma once

#include "platform/engine/Ref.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;

// The pause and settings popup. One template serves three openings, told
// apart by the opener's flags set before Show: the main menu's settings
// (isHome), the arena match's settings (the match keeps running behind it)
// and Zombie City's pause (isPopupPause, with isPause holding the game).
// The developer panel shows only with the scene flag isCheatGold.
class Popup_Pause : public PopupBase {
  public:
    bool isPopupPause = false;  // opened from Zombie City's pause button
    bool isPause = false;       // the game is held while it is open
    bool isHome = false;        // the settings view of the main menu
    Ref<GameObject> obj_PauseZombie, obj_SettingSurvival, obj_SettingHome;
    Ref<GameObject> obj_Ability, obj_NoAbility;
    Ref<GameObject> obj_Sound_On, obj_Sound_Off, obj_Vibration_On, obj_Vibration_Off;
    Ref<Image> img_Ability;
    Ref<Text> txt_Name_Ability, txt_Des_Ability;
    Ref<GameObject> obj_Cheat;  // optional
    Ref<Toggle> toggle_HideUI, toggle_AllSkins;
    Ref<InputField> inputField_Zone, inputField_ZombieCity;
    Ref<AudioSource> audio_Click;
    Ref<Text> txt_Title;  // "暂停" on the pause page, "设置" on the settings pages
    Ref<RectTransform> rt_Panel, rt_PanelShadow;  // fitted to the page shown

    // The zone field's number (1-based) as a map index of 0 … 2.
    static int ZoneIndex(int zoneNumber);
    // The Zombie City field's number (1-based) as a day of 0 … DayZ_Level.
    static int CityDay(int cityNumber);

    void Show() override;
    void Close(bool hideForm) override;
    void BtnHome();
    void BtnContinue();
    void BtnVibration();
    void BtnSound();
    void BtnClose();

    // The template at "Popup/Popup_Pause".
    static void BuildTemplate(GameObject& root);

  private:
    void ShowSwitches();
    void ShowAbility();
    void ApplyCheat();
    bool CheatShown() const;
};
