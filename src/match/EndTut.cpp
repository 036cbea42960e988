/*
 * Handles the player's entry into a tutorial trigger, where `id` picks between opening the next
 * stretch and ending the tutorial. Leaving marks the match as over before it books completion and
 * emits the event, so listeners already see the ended state.
 */
#include "match/EndTut.h"

#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/MatchEvents.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "match/TutManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TweenPosition.h"

void EndTut::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (id == 0)
        OpenCourse();
    else
        Leave();
}

void EndTut::OpenCourse() {
    if (obj_Disable) obj_Disable->SetActive(false);
    if (obj_Enable) obj_Enable->SetActive(true);
    for (const auto& tween : twn_Pos)
        if (tween) tween->PlayAToZ();
    gameObject()->SetActive(false);
    if (MatchRoster* gui = MatchRoster::Current()) {
        const auto& fighters = gui->listAllChar;
        // Index 0 is skipped because GameManager::StartGame puts the player there.
        for (size_t k = 1; k < fighters.size(); ++k)
            if (fighters[k] && fighters[k]->indicator)
                fighters[k]->indicator->gameObject()->SetActive(true);
    }
}

void EndTut::Leave() {
    GameManager* gm = GameManager::instance.get();
    // A second entry finds `isGameEnded` set and returns, so completion is not booked twice.
    if (!gm || gm->isGameEnded) return;
    if (MatchRoster* gui = MatchRoster::Current(); gui && gui->playerInstance)
        gui->playerInstance->isCanMove = false;
    gm->isGameEnded = true;
    gm->isGameRunning = false;
    TutManager::BookCompletion(true);
    MatchEvents::tutorialLeft.Emit();
}
