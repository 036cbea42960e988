/*
 * Walks the stored weapons in pairs, then looks at the equipped one, and reports through warnings
 * alone.
 */
#include "persistence/WeaponOrderCheck.h"

#include <string>

#include "persistence/WeaponData.h"
#include "persistence/Weapon_Save.h"
#include "platform/engine/Debug.h"

namespace {
// Entries may outnumber the design list; an index past its end gives just the number.
std::string Named(const std::vector<WeaponData>& weapons, size_t i) {
    return "weapon " + std::to_string(i) +
           (i < weapons.size() ? " (" + weapons[i].nameWeapon + ")" : std::string());
}
}  // namespace

void WeaponOrderCheck::Check(const std::vector<Weapon_Save>& entries,
                             const std::vector<WeaponData>& weapons, int32_t idWeapon) {
    // Only neighbours are compared: open, shut, shut, open logs once, for weapon 3 against weapon
    // 2.
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].isUnlock && !entries[i - 1].isUnlock)
            Debug::LogWarning("save: " + Named(weapons, i) + " is open while " +
                              Named(weapons, i - 1) + " is shut; kept as stored");
    // The sign test precedes the cast, which would turn -1 into a huge index.
    if (idWeapon >= 0 && size_t(idWeapon) < entries.size() && !entries[size_t(idWeapon)].isUnlock)
        Debug::LogWarning("save: the equipped " + Named(weapons, size_t(idWeapon)) +
                          " is shut; kept as stored");
}
