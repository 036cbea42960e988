#pragma once

#include <cstdint>

class CharacterBase;
struct GameManagerSettings;

// Repaints a fighter for its colour, character skin and death: the body of
// CharacterBase::ChangeMaterial.
struct FighterMaterials {
    // `idCharSkinFull` below -5 means the fighter's own `idCharSkin`; a
    // negative one (or an unknown one) means no skin. Sets `color` to the
    // skin's forced colour when it has one, else to the fighter's own.
    static void Apply(CharacterBase& fighter, bool isDead, int32_t idCharSkinFull);
    // The palettes in use: the running GameManager's, else the content's.
    static const GameManagerSettings& Palettes();
};
