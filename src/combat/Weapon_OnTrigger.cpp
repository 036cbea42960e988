/*
 * Passes contacts on to the projectile, trying the wall stop first; a contact that stops it never
 * reaches DestroyWeapon.
 */
#include "combat/Weapon_OnTrigger.h"

#include "combat/DamageEntity.h"
#include "platform/physics/Collider.h"

void Weapon_OnTrigger::OnTriggerEnter(Collider& other) {
    DamageEntity* projectile = damageEntity.get();
    if (!projectile) return;
    if (isTriggerStop && other.CompareTag("MeshCollider") && projectile->StopWeapon()) return;
    if (isTriggerDestroy) projectile->DestroyWeapon(other);
}
