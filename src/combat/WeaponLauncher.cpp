/*
 * Launch leaves its arguments untouched, and Instantiate_Weapon returns null whatever it is given.
 */
#include "combat/WeaponLauncher.h"

void WeaponLauncher::Launch(WeaponData&, CharacterBase*, bool) {}

DamageEntity* WeaponLauncher::Instantiate_Weapon(WeaponData&, CharacterBase*, Vector3, Vector3,
                                                 bool) {
    return nullptr;
}
