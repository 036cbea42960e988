#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class PlayerController;
class Transform;

// The Zombie City shields the player still has, on the fighter: a glowing
// ring round its waist with one bright bead circling on it per shield left.
// Shown while any is left (Zombie City only, alive); a bite a shield takes
// removes a bead, and the shield object's burst shows the break. Reads the
// upgrade level and the shields used every frame, so buying, using and a
// respawn's reset all show at once; the beads circle only where a render
// device draws.
class ShieldLook : public Component {
  public:
    // Builds the look on `player`'s fighter of body height `height` (its
    // own units) and its shield object's burst.
    static ShieldLook* Build(PlayerController& player, float height);

    // The hits shields will still absorb in this life: 0 outside Zombie City
    // and once the player is down.
    static int32_t ShieldsLeft(const PlayerController& player);

    Ref<GameObject> obj_Ring;
    std::vector<Ref<GameObject>> listBead;  // as many as the top level's shields

    void LateUpdate() override;

  private:
    void PlaceBeads(int32_t count);

    Ref<PlayerController> player_;
    Ref<Transform> orbit_;
    int32_t shown_ = -1;
    float radius_ = 1;
};
