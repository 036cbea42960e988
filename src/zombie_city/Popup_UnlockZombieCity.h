#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class GameObject;
class Image;
class KitButton;

// Unlocks Zombie City at once for one rewarded video, before the time
// unlock of the main menu. Its unlock-click event is posted at most once per
// showing. Opened by GUIManager::ShowPopup_UnlockZombieCity.
class Popup_UnlockZombieCity : public PopupBase {
  public:
    static constexpr const char* kPlacement = "Unlock Zombie City By Ads";

    Ref<Image> img_BtnVideoAds;     // the video mark of the unlock button
    Ref<KitButton> btn_VideoAds;    // its face turns grey while no video is ready
    bool isFirebase_Click = false;  // the unlock click was posted during this showing

    void Show() override;
    void BtnVideoAds_Unlock();
    void BtnClose();

    static void BuildTemplate(GameObject& root);

  private:
    Sequence CountTime_ReloadVideo();
    // The main menu's entry drops its lock and countdown.
    static void ShowUnlockedOnMenu();
};
