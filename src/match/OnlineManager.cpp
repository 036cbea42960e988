/*
 * Steps the Survival opponents and keeps the number of fighters left. FixedUpdate carries a
 * running count through its loop: Recount publishes it to GameManager and the roster before an
 * opponent decides, and the decision's effect on the count is added afterwards. IsLive reads the
 * published amountAILeft back, so one step's count settles whether the next step still plays on
 * after the match has ended. CountInPlay and Recount use the manager and the roster unchecked,
 * relying on the null test in FixedUpdate.
 */
#include "match/OnlineManager.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/MatchRoster.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

bool OnlineManager::IsLive() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    if (!gm || !gui || !DataLoader::gameSave ||
        DataLoader::gameSave->idMode != GameModeId::Survival)
        return false;
    return gm->isGameRunning || (gm->isGameEnded && gui->amountAILeft >= 2);
}

void OnlineManager::FixedUpdate() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    if (!gm || !gui || gui->async) return;
    const bool live = IsLive();
    if (live) gm->ReloadAll_CharMinDistance();
    const float dt = Time::deltaTime();
    const auto& fighters = gui->listAllChar;
    // Counted once, at the first active opponent: deaths come from the
    // physics step, so within this pass only an opponent's own decision
    // (dying, coming back) moves the count, and it is followed by that.
    bool counted = false;
    int32_t inPlay = 0;
    for (size_t k = 1; k < fighters.size(); ++k) {
        Leader* leader = fighters[k] ? fighters[k]->leader.get() : nullptr;
        if (!leader || !leader->gameObject()->activeSelf()) continue;
        AI = leader;
        leader->CountDownTimers(dt);
        if (live) {
            if (!counted) inPlay = CountInPlay();
            counted = true;
            Recount(inPlay);
            const bool was = InPlay(fighters[k].get());
            leader->DecideLive();
            // The difference of two bools is -1, 0 or 1. With 5 in play and this one dying for
            // good, the next active opponent's Recount gets 4; a change made by the last one shows
            // in the next step.
            inPlay += InPlay(fighters[k].get()) - was;
        } else {
            leader->DecideOutOfPlay();
        }
    }
}

bool OnlineManager::InPlay(const CharacterBase* f) {
    return f && (f->Hp >= 1 || f->isCanReborn);
}

int32_t OnlineManager::CountInPlay() {
    int32_t inPlay = 0;
    const auto& fighters = MatchRoster::Current()->listAllChar;
    for (size_t k = 1; k < fighters.size(); ++k) inPlay += InPlay(fighters[k].get());
    return inPlay;
}

void OnlineManager::Recount(int32_t inPlay) {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    gm->amountAIAlive = inPlay;
    // Clamping each part keeps a negative count from eating into the other: 3 alive and -1 waiting
    // give 3, shown as 4 with the player.
    gui->amountAILeft = std::max(gm->amountAIAlive, 0) + std::max(gm->amountAIWait, 0);
    ShowAlive(gui->amountAILeft + 1);
    if (gui->amountAILeft < 1 && !gm->isGameEnded) gm->stopGameByWin();
}

void OnlineManager::ShowAlive(int32_t left) {
    if (left != shownAlive_) {
        shownAlive_ = left;
        aliveText_ = "现存: " + std::to_string(left);
    }
    // Compared with the label itself, so a label assigned after the text was cached still gets it.
    if (txt_alive && txt_alive->text != aliveText_) txt_alive->text = aliveText_;
}
