#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class AudioSource;
class Card_ProcessionDay;
class GameObject;
class Image;
class Text;
struct Sprite;

// The popup that closes every match (tutorial, arena, Zombie City day).
// Show computes and books everything the match earned in one pass (place,
// pending gold, experience and rank, records, a newly opened map), writes
// the save once and posts the end-of-match events. A Zombie City day's next
// day was booked when the day ended; the popup shows the day played. The
// gold is only booked as pending (`goldIcrease`, paid when the next form
// starts) so that the x3 video can still triple it. Leaving goes through the rating
// popup and an interstitial when their conditions hold, then changes the
// scene.
//
// The opener (the screen manager's ShowPopup_EndGame) sets `idAttacker`
// and, for a Zombie City day, `zombieDay`, and calls Show.
class Popup_EndGame : public PopupBase {
  public:
    static constexpr const char* kX3 = "X3 Gold";  // the x3 video's placement
    int32_t idAttacker = 0;  // listAllChar index of the player's killer; 0 after a win
    int32_t zombieDay = 0;   // the zombie_level the Zombie City day was played at

    Ref<GameObject> obj_TutMode, obj_SurvivalMode, obj_ZombieCity;
    Ref<Text> txt_Gold_Tut;
    Ref<GameObject> obj_TouchToContinue_Tut;

    Ref<GameObject> obj_KillBy;
    Ref<Text> txt_Top_KillBy, txt_NameAttacker_KillBy;
    Ref<GameObject> obj_TouchToContinue_KillBy, obj_BtnX3Gold_KillBy;
    Ref<Image> img_BtnX3Gold_KillBy;
    Ref<Text> txt_Gold_KillBy, txt_X3Gold_KillBy;
    Ref<Image> img_MapCur_KillBy, img_MapNext_KillBy;
    Ref<Text> txt_ZoneCur_KillBy, txt_ZoneNext_KillBy;
    Ref<Image> img_ProcessCur_KillBy, img_ProcessBest_KillBy;  // widths in canvas units
    Ref<Text> txt_NotiNextMap_KillBy;
    Ref<GameObject> obj_NodeNextMap_KillBy, obj_ProcessOver_KillBy;

    Ref<GameObject> obj_LastMan;
    Ref<Text> text_TouchToContinue_LastMan;
    Ref<GameObject> obj_BtnX3Gold_LastMan;
    Ref<Image> img_BtnX3Gold_LastMan;
    Ref<Text> txt_Gold_LastMan, txt_X3Gold_LastMan;
    Ref<Image> img_MapCur_LastMan, img_MapNext_LastMan;
    Ref<Text> txt_ZoneCur_LastMan, txt_ZoneNext_LastMan, txt_NotiNextMap_LastMan;
    Ref<GameObject> obj_NodeNextMap_LastMan, obj_ProcessOver_LastMan;

    Ref<GameObject> obj_ZombieCity_Lose;
    Ref<Image> img_Boss_Lose;
    std::vector<Ref<Card_ProcessionDay>> listProcession_DayLose;
    Ref<GameObject> obj_Home_ZombieCity_Lose, obj_X3Gold_ZombieCity_Lose;
    Ref<Image> img_BtnX3Gold_ZombieCity_Lose;
    Ref<Text> txt_Gold_ZombieCity_Lose, txt_X3Gold_ZombieCity_Lose;

    Ref<GameObject> obj_ZombieCity_Win;
    Ref<Image> img_Boss_Win;
    std::vector<Ref<Card_ProcessionDay>> listProcession_DayWin;
    Ref<GameObject> obj_Home_ZombieCity_Win, obj_X3Gold_ZombieCity_Win;
    Ref<Image> img_BtnX3Gold_ZombieCity_Win;
    Ref<Text> txt_Gold_ZombieCity_Win, txt_X3Gold_ZombieCity_Win;
    Ref<Text> txt_Title_ZombieCity_Win;
    Ref<GameObject> obj_EffectFirework_1, obj_EffectFirework_2;

    SequenceHandle fallback;  // the interstitial's 3-second fallback
    bool isVideoAds = false;
    bool isFirebase_Click = false;
    std::shared_ptr<Sprite> sprite_BtnOn, sprite_BtnOff;
    int32_t top = 0;  // this match's place, 0 is first
    Ref<AudioSource> audio_Win, audio_Lose, audio_Click;

    void Show() override;
    void BtnContinue();
    void BtnHome();
    void BtnX3Reward();
    void BtnClose();
    // Opens the share popup over the results.
    void BtnShare();
    void ChangeScene(bool isBackHome);
    void ShowInter(bool isBackHome);
    // Keeps the mode's best gold and best (lowest) place.
    void CheckBestCore(int32_t core, int32_t place);
    void EffectWin();
    void ZoomIn();
    Sequence CountTime();
    Sequence Countdown_ChangeScene(bool isBackHome);

    // The template at "Popup/Popup_EndGame": every view, its texts, pictures
    // and buttons, and their bindings.
    static void BuildTemplate(GameObject& root);

  private:
    struct Before {
        int32_t gold, rank, mode, zombie_level, map;
    };
    int32_t ShowLastMan(float b, bool& unlockedMap);
    int32_t ShowKillBy(float b);
    int32_t ShowZombieCity(float b);
    int32_t ShowTutorial();
    void ShowMaps(Image* cur, Text* zoneCur, Image* next, Text* zoneNext, int32_t idMap);
    void PostEvents(const Before& before, int32_t baseGold);
    void Leave(bool isBackHome);
    bool RatingHolds() const;
    bool InterstitialHolds() const;
    GameObject* ContinueLastMan() const;
    std::array<GameObject*, 4> X3Buttons() const;
    std::array<Image*, 4> X3Pictures() const;
    std::array<Text*, 4> GoldTexts() const;

    SequenceHandle countTime_;
};
