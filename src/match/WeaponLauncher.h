#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CharacterBase;
class DamageEntity;
struct WeaponData;

// The working fields of one throw; a throw fills and uses them in one call.
struct WeaponThrow {
    Ref<DamageEntity> damageEntity;    // the projectile chosen by the last Instantiate_Weapon
    Vector3 positonLaunch;             // launch point of the current throw
    Vector3 position, direction;       // start and flight of the projectile being made
    Ref<DamageEntity> weaponTemplate;  // the last active projectile of the weapon seen in the pool
};

// Throws a fighter's weapon: the fan of projectiles that follows its bullet
// count and the extra projectiles of the match's start ability. Projectiles
// come from the scene's pool (MatchRoster.listAllWeapon).
struct WeaponLauncher {
    static inline WeaponThrow current;

    // `isGrowing`: the fighter's ultimate throw. Nothing happens without an
    // attacker.
    static void Launch(WeaponData& weapon, CharacterBase* attacker, bool isGrowing);
    // Places and activates one projectile; returns it (the record's
    // `damageEntity`), or null when none could be made.
    static DamageEntity* Instantiate_Weapon(WeaponData& weapon, CharacterBase* attacker,
                                            Vector3 position, Vector3 direction, bool isGrowing);
};
