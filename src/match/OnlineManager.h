#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CharacterBase;
class Leader;
class Text;

// The Survival driver of an arena scene. Each physics step, while no scene
// load has begun: the nearest-enemy search (while the match is live), then
// for every active opponent its timers, the recount of those left (with
// the alive text and the win) and its decision.
class OnlineManager : public Component {
  public:
    int32_t idCharTop1 = 0;
    Ref<Leader> AI;  // the opponent being processed
    // The HUD's alive counter, "现存: " and the fighters left with the
    // player; none until the HUD provides it.
    Ref<Text> txt_alive;

    void FixedUpdate() override;

    // The match is live for the opponents: running, or ended for the player
    // while two or more opponents still fight.
    static bool IsLive();
    // Takes the count of opponents in play (alive or about to come back),
    // shows those left with the waiting ones and wins the match when none is left.
    void Recount(int32_t inPlay);

  private:
    static bool InPlay(const CharacterBase* f);
    static int32_t CountInPlay();
    void ShowAlive(int32_t left);

    int32_t shownAlive_ = -1;
    std::string aliveText_;
};
