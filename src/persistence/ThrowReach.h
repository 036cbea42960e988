#pragma once

#include "persistence/DamageEntityData.h"

// How much a fighter's size speeds its throws: (Huge × 2 − 1) × 0.58 + 1,
// so size 1 throws at the template speed.
inline float HugeThrowFactor(float huge) {
    return (huge * 2 - 1) * 0.58f + 1;
}

// How far a throw flies, in world units: its range factor (1 plus the skin's
// and the upgrades' range bonuses) × speed × HugeThrowFactor × lifeTime / 10.
// The player's range ring shows this reach.
inline float ThrowReach(float rangeFactor, const DamageEntityData& shot, float huge) {
    return rangeFactor * shot.speed * HugeThrowFactor(huge) * shot.lifeTime / 10;
}
