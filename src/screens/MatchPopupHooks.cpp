/*
 * Points the hooks at lambdas that capture nothing and fetch the scene's singletons when called,
 * so one wiring keeps working as those objects come and go. Where a manager, player or camera is
 * absent, the hook does nothing or returns null, except that the rating hook still runs its
 * callback.
 */
#include "screens/MatchPopupHooks.h"

#include <utility>

#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "screens/Popup_SelectAbility.h"

void MatchPopupHooks::WireToScene() {
    ChangeForm = [](FormUI form) {
        if (GUIManager* gui = GUIManager::instance.get()) gui->ChangeForm(form);
    };
    ShowPopup_Rate = [](std::function<void()> onClosed) {
        GUIManager* gui = GUIManager::instance.get();
        if (gui) gui->ShowPopup_Rate();
        PopupBase* rate = gui ? gui->popup_Rate.get() : nullptr;
        // Tested after the show call, because a popup that did not open will not run OnClosed from
        // Close, and the caller would wait forever. The callback must not be empty, as calling an
        // empty std::function throws.
        if (rate && rate->isOpened)
            rate->OnClosed = std::move(onClosed);
        else
            onClosed();
    };
    Reborn = [](int pointRevive) {
        GUIManager* gui = GUIManager::instance.get();
        if (PlayerController* player = gui ? gui->playerInstance.get() : nullptr)
            player->Reborn(pointRevive);
    };
    ShowIndicators = [] {
        GUIManager* gui = GUIManager::instance.get();
        if (GameObject* layer = gui ? gui->indicatorCanvas.get() : nullptr) layer->SetActive(true);
    };
    EnableCamera = [] {
        if (camFollower* follower = camFollower::Instance.get()) follower->EnableCamera();
    };
    FollowCamera = []() -> Transform* {
        camFollower* follower = camFollower::Instance.get();
        Camera* camera = follower ? follower->_camera.get() : nullptr;
        return camera ? camera->transform() : nullptr;
    };
    HideTouchHint = [] {
        GUIManager* gui = GUIManager::instance.get();
        if (GameObject* hint = gui ? gui->tutorial.get() : nullptr) hint->SetActive(false);
    };
    RandomAbility_StartGame = [] { Popup_SelectAbility::RandomAbility_StartGame(); };
}
