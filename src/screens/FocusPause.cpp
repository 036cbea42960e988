/*
 * Turns a loss of focus into a pause: Awake subscribes, and FocusLost checks the scene, the phase
 * and the pause flag before holding the game.
 */
#include "screens/FocusPause.h"

#include "match/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "screens/GUIManager.h"

void FocusPause::Awake() {
    focus_ = Application::focusChanged.Subscribe([this](bool focused) {
        if (!focused) FocusLost();
    });
}

void FocusPause::FocusLost() {
    GUIManager* gui = GetComponent<GUIManager>();
    GameManager* gm = GameManager::instance.get();
    if (!gui || !gm || gui->async || GUIManager::isPause) return;
    // The arena's main menu stands over a match that is set up and waiting.
    bool counting = gm->phase() == MatchPhase::Countdown && !gui->isMainMenuUp();
    if (gm->phase() != MatchPhase::Live && !counting) return;
    GameObject* layer = gui->obj_TouchToResume.get();
    // Checked before the pause is set, since this layer is what the player touches to resume.
    if (!layer) return;
    GUIManager::isPause = true;
    layer->SetActive(true);
}
