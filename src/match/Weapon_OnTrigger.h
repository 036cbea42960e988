#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class DamageEntity;

// A trigger volume of a projectile: reports walls (a stop volume) and
// fighters (a fighter volume) to its projectile.
class Weapon_OnTrigger : public Component {
  public:
    bool isTriggerStop = false;     // sticks the projectile in walls ("MeshCollider")
    bool isTriggerDestroy = false;  // hits fighters
    Ref<DamageEntity> damageEntity;

    void OnTriggerEnter(Collider& other) override;
};
