// The layout of the share popup: the picture large in the middle, the
// browse arrows on its sides and the share button under it.
#include "kit/KitButton.h"
#include "kit/KitIcons.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "screens/Popup_ShareImage.h"

void Popup_ShareImage::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    // The shell brings the panel and its close button; the content goes under the panel's body.
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_ShareImage>(
        root, "分享", {960, 1380}, PopupUI::PopupShareImage);
    Ref<Popup_ShareImage> self = popup;
    // One helper ties each button to a handler of the popup, so that all of them hold the same
    // Ref.
    auto bind = [self](KitButton* b, void (Popup_ShareImage::*handler)()) {
        Bind(b->button, self, handler);
    };
    GameObject* body = shell.panel.body;

    // 3:4 like the picture.
    GameObject* frame = K::Widget(body, "Frame", {0.5f, 1}, {0, -30}, {690, 920});
    K::Plate(frame, KitStyle::kPlate, 24);
    // Leaves 15 units of plate at each side and 20 above and below, still 3:4 (660:880).
    GameObject* shown = K::Widget(frame, "Picture", {0.5f, 0.5f}, {0, 0}, {660, 880});
    popup->img_show = shown->AddComponent<Image>();
    popup->img_show->raycastTarget = false;

    // Level with the middle of the frame, which starts at -30 and is 920 tall: -30 - 460 = -490.
    KitButton* back = K::IconPress(body, "BtnBack", KitIcon::ArrowLeft, 110, {0, 1}, {60, -490});
    KitButton* next = K::IconPress(body, "BtnNext", KitIcon::ArrowRight, 110, {1, 1}, {-60, -490});
    bind(back, &Popup_ShareImage::Btn_BackImg);
    bind(next, &Popup_ShareImage::Btn_NextImg);
    // The objects are kept, not the buttons, because CheckEnableButton switches whole arrows on
    // and off.
    popup->btn_back = back->gameObject();
    popup->btn_next = next->gameObject();

    bind(K::Button(body, "BtnShare", K::Look::Primary, "分享", {560, 140}, {0.5f, 0}, {0, 50}),
         &Popup_ShareImage::Btn_NativeShare);
    // Goes through the popup's own handler, which also resets the main camera after closing.
    bind(shell.close, &Popup_ShareImage::Btn_Close);
    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    // The popup starts hidden; its first Show relies on that while the picture is taken.
    root.SetActive(false);
}
