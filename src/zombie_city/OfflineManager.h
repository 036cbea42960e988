#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Leader;
class Text;

// The Zombie City driver. Each physics step, while no scene load has begun:
// the player's nearest zombie, then for every active zombie the recount of
// those left (with the counter, the indicators at 15 and the win) and its
// state: bite within 2.5 of the player, run within 15 or once the player
// has a kill, else walk; Dead once dead; Walk or Win out of play.
class OfflineManager : public Component {
  public:
    static constexpr float kBiteDistance = 2.5f, kRunDistance = 15;
    static constexpr int32_t kIndicatorsAt = 15;  // zombies left when indicators appear

    Ref<Leader> zombie;  // the zombie being processed
    // The Zombie City screen's counter of zombies left; none until the
    // screen provides it.
    Ref<Text> txt_RemainingZombie;

    void FixedUpdate() override;

  private:
    void TargetForPlayer();
    void Recount();
    void GiveIndicators();
    void ChooseLive(Leader& z);
    void ShowRemaining(int32_t left);

    int32_t shownLeft_ = -1;
    std::string leftText_;
};
