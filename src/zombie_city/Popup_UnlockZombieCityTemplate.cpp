// The layout of the unlock popup: the city's promise, the unlock-by-video
// button and the close mark.
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "zombie_city/Popup_UnlockZombieCity.h"

// Builds the parts under the shell's body, wires both buttons to the popup component and leaves
// root inactive at the end.
void Popup_UnlockZombieCity::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_UnlockZombieCity>(
        root, "解锁僵尸城", {900, 820}, PopupUI::PopupUnlockZombieCity);
    GameObject* body = shell.panel.body;

    // Negative offsets go down from the top anchor (y 1) and positive ones up from the bottom
    // anchor (y 0), so the button keeps its distance from the lower edge if the body's height
    // changes.
    K::Icon(body, KitIcon::Lock, 150, {0.5f, 1}, {0, -40});
    K::Label(body, "僵尸来袭！一天一天活下去", KitStyle::kBody, {0.5f, 1}, {0, -220}, {820, 64},
             KitStyle::kGold);
    K::Label(body, "看一段视频，马上解锁僵尸城", KitStyle::kSmall + 4, {0.5f, 1}, {0, -300},
             {820, 56});

    KitButton* video = K::Button(body, "BtnVideoAds_Unlock", K::Look::Video, "立即解锁", {620, 150},
                                 {0.5f, 0}, {0, 48});
    popup->btn_VideoAds = video;
    // A button without icons leaves img_BtnVideoAds unset, which CountTime_ReloadVideo tests for
    // before it changes the sprite.
    if (!video->icons.empty()) popup->img_BtnVideoAds = video->icons.front().get();
    Ref<Popup_UnlockZombieCity> self = popup;
    Bind(video->button, self, &Popup_UnlockZombieCity::BtnVideoAds_Unlock);
    Bind(shell.close->button, self, &Popup_UnlockZombieCity::BtnClose);
    popup->btn_Default.push_back(shell.close->button);
    root.SetActive(false);
}
