#pragma once

#include "persistence/GameContent.h"

// The rules of the character-skin list: the plain skin first, the first
// `Set` at index 27, keys, colours and parts. Throws `ContentError` at the
// first broken rule.
struct CharSkinValidator {
    static void Validate(const GameContent& content);
};
