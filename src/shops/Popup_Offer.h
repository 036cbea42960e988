#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Image;
class Text;
struct Sprite;

// The skin offer of the main menu: one locked skin, won for good by one
// rewarded video. The screen manager chooses the skin (`idSkinOffer`) and
// opens it; the decline button comes two seconds after opening. The video's
// outcome lands after the popup has closed.
class Popup_Offer : public PopupBase {
  public:
    int32_t idCharSkin = -1;
    Ref<Text> txt_Des, txt_Name;
    Ref<GameObject> obj_BtnLoseIt, obj_BtnVideoAds;
    bool isFirebase_Click = false;
    std::shared_ptr<Sprite> sprite_BtnOn, sprite_BtnOff;
    Ref<Image> img_BtnVideoAds;
    Ref<Image> img_Skin;  // the offered skin's card
    Ref<AudioSource> audio_Click;

    void Show() override;
    void BtnVideoAds_Unlock();
    void BtnClose();

    // The template at "Popup/Popup_Offer".
    static void BuildTemplate(GameObject& root);

  private:
    Sequence CountVideoButton();
    void PlayClick();
    SequenceHandle videoLoop_;
};
