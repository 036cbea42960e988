/*
 * Passes trigger contacts on to the projectile: a wall that stops it ends the handling, otherwise
 * a fighter volume calls DestroyWeapon.
 */
#include "match/Weapon_OnTrigger.h"

#include "match/DamageEntity.h"
#include "platform/physics/Collider.h"

void Weapon_OnTrigger::OnTriggerEnter(Collider& other) {
    DamageEntity* projectile = damageEntity.get();
    if (!projectile) return;
    if (isTriggerStop && other.CompareTag("MeshCollider") && projectile->StopWeapon()) return;
    if (isTriggerDestroy) projectile->DestroyWeapon(other);
}
