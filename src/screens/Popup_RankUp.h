#pragma once

#include <functional>

#include "platform/engine/Ref.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Image;
class Text;

// A generic rank-up notice: the old and new rank badges and what the new
// rank unlocks. Closing, by either button, runs `onOk` once. Nothing in the
// game opens it yet.
class Popup_RankUp : public PopupBase {
  public:
    Ref<Image> img_RankOld, img_RankNew;
    Ref<Text> txt_Unlock;
    std::function<void()> onOk;
    Ref<AudioSource> audio_Click;

    void Close(bool hideForm) override;
    void BtnOk();
    void BtnClose();

    // The template at "Popup/Popup_RankUp".
    static void BuildTemplate(GameObject& root);
};
