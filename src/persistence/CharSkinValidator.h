#pragma once

#include "persistence/GameContent.h"

// The rules of the character-skin list: the plain skin first, keys, colours
// and parts. `Set` skins may stand anywhere or be absent; without one,
// gameManager.idMaxCharSkin_NoSet must lie within 1..length. Throws
// `ContentError` at the first broken rule.
struct CharSkinValidator {
    static void Validate(const GameContent& content);
};
