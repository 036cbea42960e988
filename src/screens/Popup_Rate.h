#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "screens/PopupBase.h"

class AudioSource;
class Card_Star;
class GameObject;

// The rating popup: one to five stars and a confirm button. Opening sets
// the rating of the current place (Zombie City or the arena) to 0, so it is
// offered once; confirming stores the chosen star (-1 with none, which
// offers it again), and four or five stars store it for both places and
// open the app's store page (GameManager::store).
class Popup_Rate : public PopupBase {
  public:
    int idStarRate = -1;  // the chosen star, 0-based; -1 when none
    Ref<GameObject> obj_BtnSureOn, obj_BtnSureOff;
    std::vector<Ref<Card_Star>> listStar;
    Ref<AudioSource> audio_Click;

    void Show() override;
    void BtnStar(Card_Star& card);
    void BtnOk();
    void BtnClose();

    // The template at "Popup/Popup_Rate".
    static void BuildTemplate(GameObject& root);

  private:
    void ShowSure(bool enabled);
};
