#pragma once

#include <cstdint>

#include "platform/engine/Rng.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class CharacterBase;
class PlayerController;
class ScriptedPointer;

// A player for headless runs. Once a frame, before the frame runs, it looks
// at the match as a player sees it and acts only through the scripted
// pointer: press and drag toward where it wants to run, release to stop
// (and so throw when an enemy is in range). It throws whenever an enemy is
// in range and its weapon is in hand, then sidesteps; it backs off from
// bigger fighters that can reach it (but not from the last opponent) and
// from three or more at once, and keeps zombies, which bite at close range,
// beyond their reach (one that comes closer still is run from rather than
// thrown at); it takes energy pickups on its way and otherwise runs at the
// nearest enemy along a path over the navigation mesh. Seeded: the same seed
// and match give the same play.
class Bot {
  public:
    explicit Bot(ScriptedPointer& pointer, uint64_t seed = 1);

    // One decision; call once per frame.
    void Step();
    // Lets go of the pointer (end of a match).
    void Reset();

  private:
    // Where to run on the ground plane; zero to stand still.
    Vector3 ChooseDirection(const PlayerController& player);
    Vector3 Flee(const PlayerController& player) const;
    // A live zombie is within `distance` of the player.
    static bool ZombieWithin(const PlayerController& player, float distance);
    Vector3 Toward(Vector3 at, Vector3 goal);
    Vector3 AroundBuildings(Vector3 from, Vector3 direction);
    void Hold(Vector3 direction);
    void LetGo();
    bool Stuck(Vector3 at);

    ScriptedPointer& pointer_;
    Rng rng_;
    bool pressed_ = false;        // the pointer is down (or about to be)
    bool dragged_ = false;        // a drag direction has been given since the press
    uint64_t pressedAtStep_ = 0;  // physics steps run when the press was queued
    Vector3 heading_;             // the direction last given
    float holdStill_ = 0;         // seconds left of standing for a throw
    Vector3 lastAt_;
    float stuckFor_ = 0;
    float closeFor_ = 0;  // seconds a zombie has been too close since the bot was clear
    float detour_ = 0;    // seconds left of a sideways detour
    Vector3 detourDirection_;
    Vector3 goal_, corner_;  // the planned path's goal and its next corner
    float replan_ = 0;
};
