#pragma once

#include "platform/engine/Vector3.h"

class CharacterBase;
class DamageEntity;
struct WeaponData;

// Throws a fighter's weapon: the fan of projectiles that follows its bullet
// count and the extra projectiles of the match's start ability. Projectiles
// come from the scene's pool (GUIManager.listAllWeapon).
struct WeaponLauncher {
    // `isGrowing`: the fighter's ultimate throw. Nothing happens without an
    // attacker.
    static void Launch(WeaponData& weapon, CharacterBase* attacker, bool isGrowing);
    // Places and activates one projectile; returns it (the record's
    // `damageEntity`), or null when none could be made.
    static DamageEntity* Instantiate_Weapon(WeaponData& weapon, CharacterBase* attacker,
                                            Vector3 position, Vector3 direction, bool isGrowing);
};
