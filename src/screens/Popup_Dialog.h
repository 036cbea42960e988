#pragma once

#include <functional>

#include "platform/engine/Ref.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Text;

// A generic question with a confirm and a cancel button. The opener fills
// the texts and `onOk`, which the confirm button runs once; cancelling
// closes without it. Nothing in the game opens it yet.
class Popup_Dialog : public PopupBase {
  public:
    Ref<Text> txt_Title, txt_Content;
    Ref<GameObject> obj_BtnCancel;
    std::function<void()> onOk;
    Ref<AudioSource> audio_Click;

    void BtnOk();
    void BtnClose();

    // The template at "Popup/Popup_Dialog".
    static void BuildTemplate(GameObject& root);
};
