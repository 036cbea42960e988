#pragma once

#include "platform/engine/Ref.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Image;

// The share popup: on its first opening in a scene it takes a picture of
// the player's fighter; it browses the kept pictures (up to three, the older
// from earlier scenes) and shares the scene's picture.
class Popup_ShareImage : public PopupBase {
  public:
    int indexImg = 0;  // the picture shown
    Ref<Image> img_show;
    Ref<GameObject> btn_next, btn_back;
    bool isShow = false;  // this popup has taken its picture
    Ref<AudioSource> audio_Click;

    void Show() override;
    void CheckEnableButton();
    void Btn_NextImg();
    void Btn_BackImg();
    void Btn_NativeShare();
    void Btn_Close();

    // The template at "Popup/Popup_ShareImage".
    static void BuildTemplate(GameObject& root);
};
