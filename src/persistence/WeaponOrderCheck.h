#pragma once

#include <cstdint>
#include <vector>

class Weapon_Save;
struct WeaponData;

// Weapons open strictly in list order; a stored weapon open while the one
// before it is shut, or an equipped weapon that is shut, is no purchase the
// shop allows. Such a record is kept as it is (nothing the player has is
// taken away) and each case is logged as a warning.
struct WeaponOrderCheck {
    static void Check(const std::vector<Weapon_Save>& entries,
                      const std::vector<WeaponData>& weapons, int32_t idWeapon);
};
