#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class AudioSource;
class Card_Ability;
class GameObject;
class Image;
class KitButton;

// The ability offer before a Zombie City day after the first: one of the
// two candidates drawn at the end of the last day (the save's
// idAbility_Cur_1 and idAbility_Cur_2) is on show, the player may switch to
// the other, take the one on show by a rewarded video ("Select Ability"),
// decline, or go home. A player who already starts bigger is never offered
// entry 0 (start bigger): entry 1 stands in for it as the first candidate,
// entry 2 as the second.
//
// It opens over the Zombie City upgrade panel while the day's countdown is
// held by the global pause; closing leaves that pause to the panel's play
// button, so the upgrades can still be bought before the day starts.
class Popup_SelectAbility : public PopupBase {
  public:
    int32_t idAbility = 0;  // index into GameManager::listAbility of the ability on show
    Ref<Card_Ability> ability;
    Ref<GameObject> obj_BtnChangeAbility;
    bool isFirebase_Click = false;  // the first video press of this showing was posted
    Ref<AudioSource> audio_Click;
    Ref<Image> img_Candidate_1, img_Candidate_2;  // the two dots: which candidate is on show
    Ref<KitButton> btn_VideoAds;                  // the take button: grey while no video is ready
    Ref<Image> img_BtnVideoAds;                   // its video mark
    Ref<GameObject> obj_NoVideo;  // says so after a press found no video, until one is ready

    // Draws the next day's two candidates into the save by their
    // rate_StartGame weights: the first excluding the previous first, the
    // second excluding the new first. A draw with no weight left keeps the
    // candidate it would replace.
    static void RandomAbility_StartGame();

    void Show() override;
    void BtnSelectByVideoAds();
    void BtnChangeAbility();
    void BtnNoThanks();
    void BtnHome();

    // The template at "Popup/Popup_SelectAbility".
    static void BuildTemplate(GameObject& root);

  private:
    // Real time: the offer opens while the day is held by the global pause.
    Sequence CountTime_ReloadVideo();
    void ReloadVideoLook();
    // Puts the first (false) or second (true) candidate on the card.
    void ShowCandidate(bool second);
    // Gives the player the ability on show, as a level without a kill.
    void Take();
    bool isSecond_ = false;
};
