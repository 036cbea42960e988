#pragma once

#include <cstddef>
#include <functional>

#include "MatchWorld.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "persistence/GameContent.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "screens/GUIManager.h"

// A live Survival match on map 0 with `opponents` opponents on the field and
// `waiting` more to come; `tune` runs after the content is loaded.
struct LiveMatch : MatchWorld {
    explicit LiveMatch(int opponents = 1, int waiting = 0, const std::function<void()>& tune = {})
        : MatchWorld("FormGamePlay_0", 1, 7, [=] {
              Data_Map& map = GameContent::instance().listMap[0];
              map.maxAI = opponents + 1;
              map.amountAI = opponents + 1 + waiting;
              if (tune) tune();
          }) {
        gm().StartGame();
        gm().PlayGame();
        player().isCanMove = true;
        gm().isGameRunning = true;
    }
    CharacterBase& fighter(size_t k) { return *gui().listAllChar.at(k); }
    Leader& opponent(size_t k = 1) { return *fighter(k).leader; }
    // The target at `distance`, as the nearest-enemy search leaves it.
    void Aim(Leader& l, float distance) {
        l.charMinDistance = &player();
        l.minDistance = distance;
    }
    // Puts `c` at `at`, its agent stopped so that it stays there.
    void Place(CharacterBase& c, Vector3 at) {
        if (c.leader && c.leader->thisAgent) c.leader->thisAgent->SetEnabled(false);
        c.transform()->SetPosition(at);
    }
};
