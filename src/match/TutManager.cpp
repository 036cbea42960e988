/*
 * Runs the tutorial's opponents one physics step at a time. While the match runs, the player's
 * target is picked first; then each active leader has its timers counted down, the opponents are
 * recounted and the leader is posed as standing or fallen. The recount is also where the win is
 * found: it books the tutorial in the save, then ends the match through the game manager. The
 * steps share the fighter list and the remaining count in MatchRoster.
 */
#include "match/TutManager.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SaveDate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void TutManager::BookCompletion(bool leaving) {
    if (GameManager* gm = GameManager::instance.get()) gm->isStartBigger = true;
    if (!DataLoader::gameSave) return;
    GameSave& save = *DataLoader::gameSave;
    save.isTutCompleted = true;
    save.timeCompletedTutorial = SaveDate::NowText();
    // The results, on the other ending, show the tutorial's view first and
    // move the mode on themselves.
    if (leaving) save.idMode = GameModeId::Survival;
    DataLoader::SaveGame();
}

void TutManager::FixedUpdate() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    if (!gm || !gui || gui->async) return;
    if (gm->isGameRunning) AimPlayer();
    const float dt = Time::deltaTime();
    const auto& fighters = gui->listAllChar;
    // Slot 0 is passed over here and in the other two loops, so it is neither driven, aimed at nor
    // counted.
    for (size_t k = 1; k < fighters.size(); ++k) {
        Leader* leader = fighters[k] ? fighters[k]->leader.get() : nullptr;
        if (!leader || !leader->gameObject()->activeSelf()) continue;
        AI = leader;
        leader->CountDownTimers(dt);
        if (gm->isGameRunning || (gm->isGameEnded && gui->amountAILeft > 1)) {
            // Reached only for an active leader, so the last one to fall must still be active for
            // its death to be counted.
            Recount();
            Drive(*leader);
        } else {
            if (leader->ani != Ani_State::Win)
                leader->ani = leader->Hp > 0 ? Ani_State::OutGame_Idle : Ani_State::OutGame_Dead;
            leader->charState = Char_State::OutGame;
            leader->ReloadAnimation();
        }
    }
}

// Ties keep the earlier fighter.
void TutManager::AimPlayer() {
    MatchRoster* gui = MatchRoster::Current();
    PlayerController* player = gui->playerInstance.get();
    if (!player) return;
    player->charMinDistance = nullptr;
    // With no opponent alive these values stay: null and -1 mean no target.
    player->minDistance = -1;
    const Vector3 at = player->transform()->position();
    const auto& fighters = gui->listAllChar;
    for (size_t k = 1; k < fighters.size(); ++k) {
        CharacterBase* f = fighters[k].get();
        if (!f || f->Hp <= 0) continue;
        const float d = Vector3::Distance(at, f->transform()->position());
        if (!player->charMinDistance || d < player->minDistance) {
            player->charMinDistance = f;
            player->minDistance = d;
        }
    }
}

void TutManager::Recount() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    int32_t inPlay = 0;
    const auto& fighters = gui->listAllChar;
    for (size_t k = 1; k < fighters.size(); ++k) {
        const CharacterBase* f = fighters[k].get();
        // A fallen fighter that can still be reborn counts as in play, which holds the win back.
        if (f && (f->Hp > 0 || f->isCanReborn)) ++inPlay;
    }
    gm->amountAIAlive = inPlay;
    // Each part is floored at zero so that a negative one can't hide the other: 1 alive and -1
    // waiting still leaves 1.
    gui->amountAILeft = std::max(gm->amountAIAlive, 0) + std::max(gm->amountAIWait, 0);
    if (gui->amountAILeft <= 0 && !gm->isGameEnded) {
        BookCompletion(false);
        gm->stopGameByWin();
    }
}

// A fallen opponent lies until its timer runs out, then goes; a living one
// stands where it is.
void TutManager::Drive(Leader& leader) {
    if (leader.Hp <= 0) {
        leader.HideLevelUp();
        // The timer is read only from the step after the fall, so one already at zero can't remove
        // the body at once.
        if (leader.ani != Ani_State::Dead_Dead) {
            leader.charState = Char_State::Dead;
            leader.ani = Ani_State::Dead_Dead;
        } else if (leader.timeDelay <= 0) {
            leader.gameObject()->SetActive(false);
        }
    } else {
        leader.charState = Char_State::Free;
        leader.ani = Ani_State::Free_Idle;
    }
    leader.ReloadAnimation();
}
