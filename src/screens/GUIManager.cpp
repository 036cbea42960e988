#include "screens/GUIManager.h"

#include <string>

#include "match/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

void GUIManager::Awake() {
    instance = this;
}

void GUIManager::ShowTextWhenKill(int killPoint) {
    Debug::Log("+ " + std::to_string(killPoint));
}

void GUIManager::ShowTextWhenSizeUp() {}

void GUIManager::ShowPopup_EndGame(float delay, int idCharKillBy) {
    Debug::Log("match ended; results in " + std::to_string(delay) + " s, killed by " +
               std::to_string(idCharKillBy));
}

void GUIManager::ShowPopup_Revive() {
    Debug::Log("revive offered; declined until the popup exists");
    if (GameManager* gm = GameManager::instance.get()) gm->StopGameByPlayerDead();
}

Sequence GUIManager::CreatePooling_ThisScene() {
    co_return;
}
