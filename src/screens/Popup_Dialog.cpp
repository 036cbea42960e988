/*
 * Builds a two-button question and handles its buttons. Confirm runs the opener's callback and
 * then closes; cancel and the panel's close button share a handler that plays the click and
 * closes. Both ways ask the base to bring the form's widgets back.
 */
#include "screens/Popup_Dialog.h"

#include <utility>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "persistence/DataLoader.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Text.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"

void Popup_Dialog::BtnOk() {
    // Taken out and cleared before the call, so a second press finds nothing to run and an onOk
    // installed by the callback isn't wiped.
    std::function<void()> ok = std::move(onOk);
    onOk = nullptr;
    if (ok) ok();
    Close(true);
}

void Popup_Dialog::BtnClose() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}

void Popup_Dialog::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_Dialog>(root, "提示", {900, 640},
                                                                           PopupUI::PopupDialog);
    Ref<Popup_Dialog> self = popup;
    popup->txt_Title = shell.panel.title;
    popup->txt_Content =
        K::Label(shell.panel.body, "", KitStyle::kBody, {0.5f, 1}, {0, -50}, {800, 240});
    KitButton* ok = K::Button(shell.panel.body, "BtnOk", K::Look::Primary, "确定", {360, 132},
                              {0.5f, 0}, {200, 60});
    Bind(ok->button, self, &Popup_Dialog::BtnOk);
    KitButton* cancel = K::Button(shell.panel.body, "BtnCancel", K::Look::Secondary, "取消",
                                  {360, 132}, {0.5f, 0}, {-200, 60});
    popup->obj_BtnCancel = cancel->gameObject();
    Bind(cancel->button, self, &Popup_Dialog::BtnClose);
    Bind(shell.close->button, self, &Popup_Dialog::BtnClose);
    // Confirm is the one default button, so Enter answers yes.
    popup->btn_Default.push_back(ok->button);
    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    // The template stays inactive; PopupBase::Show is what activates the popup.
    root.SetActive(false);
}
