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
    for (size_t k = 1; k < fighters.size(); ++k) {
        Leader* leader = fighters[k] ? fighters[k]->leader.get() : nullptr;
        if (!leader || !leader->gameObject()->activeSelf()) continue;
        AI = leader;
        leader->CountDownTimers(dt);
        if (live) {
            Recount();
            leader->DecideLive();
        } else {
            leader->DecideOutOfPlay();
        }
    }
}

void OnlineManager::Recount() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    int32_t inPlay = 0;
    const auto& fighters = gui->listAllChar;
    for (size_t k = 1; k < fighters.size(); ++k) {
        const CharacterBase* f = fighters[k].get();
        if (f && (f->Hp >= 1 || f->isCanReborn)) ++inPlay;
    }
    gm->amountAIAlive = inPlay;
    gui->amountAILeft = std::max(gm->amountAIAlive, 0) + std::max(gm->amountAIWait, 0);
    ShowAlive(gui->amountAILeft + 1);
    if (gui->amountAILeft < 1 && !gm->isGameEnded) gm->stopGameByWin();
}

void OnlineManager::ShowAlive(int32_t left) {
    if (left != shownAlive_) {
        shownAlive_ = left;
        aliveText_ = "现存: " + std::to_string(left);
    }
    if (txt_alive && txt_alive->text != aliveText_) txt_alive->text = aliveText_;
}
