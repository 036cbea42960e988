#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Leader;

// The tutorial's match driver, in place of the arena's: each physics step
// (while no scene load has begun) the player aims at the nearest living
// opponent, and the opponents stand still and only fall when killed. The
// last one down wins the match, which books the tutorial as done.
class TutManager : public Component {
  public:
    Ref<Leader> AI;  // the opponent being driven

    void FixedUpdate() override;

    // The tutorial is done as of now, in one save, and the arena's mode is
    // next when `leaving` by the exit; the arena's first match after it may
    // start bigger. Called by whichever ending comes first.
    static void BookCompletion(bool leaving);

  private:
    void AimPlayer();
    void Recount();
    void Drive(Leader& leader);
};
