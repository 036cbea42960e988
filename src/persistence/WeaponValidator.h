#pragma once

#include "persistence/GameContent.h"

// The rules of the weapon list: keys, models, colour slots, skins and
// projectile templates. Throws `ContentError` at the first broken rule.
struct WeaponValidator {
    static void Validate(const GameContent& content);
};
