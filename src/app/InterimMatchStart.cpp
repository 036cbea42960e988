/*
 * Re-registers an arena scene under its own name with a builder that makes the usual scene and
 * adds one object, whose Start then sets up and plays the match. Install does nothing for a scene
 * that is not registered yet, so it has to come after registration and before the load.
 */
#include "app/InterimMatchStart.h"

#include "match/GameManager.h"
#include "match/MatchScene.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/TweenScale.h"
#include "screens/GUIManager.h"

void InterimMatchStart::Install(const std::string& sceneName) {
    if (sceneName.rfind("FormGamePlay_", 0) != 0 || !SceneManager::IsRegistered(sceneName)) return;
    // The name is captured by value because the builder runs at load time, after Install has
    // returned.
    SceneManager::Register(sceneName, [sceneName] {
        MatchScene::Build(sceneName);
        GameObject::Create("InterimMatchStart")->AddComponent<InterimMatchStart>();
    });
}

void InterimMatchStart::Start() {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !gui->playerInstance) return;
    gm->StartGame();
    gm->PlayGame();
    PlayerController& player = *gui->playerInstance;
    player.isCanMove = true;
    gm->isGameRunning = true;
    if (player.twn_Scale_RangeAttack_Fake)
        player.twn_Scale_RangeAttack_Fake->gameObject()->SetActive(true);
    if (camFollower* rig = camFollower::Instance.get()) rig->state = 2;
}
