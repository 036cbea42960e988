#pragma once

#include <cstdint>
#include <string>

struct Template;

// The templates of combat: one projectile per weapon of the content, at
// "Damage/<keyID>", built from the weapon's projectile values, and the hit
// effect "Effect_GetHit". Both are built switched off: a projectile starts
// when a throw activates it, a hit effect when a hit shows it.
struct CombatTemplates {
    // Registers the templates for the loaded content.
    static void Register();
    static std::string ProjectilePath(int32_t idWeapon);
    // The projectile template of weapon `idWeapon`, or null (logged).
    static const Template* Projectile(int32_t idWeapon);
};
