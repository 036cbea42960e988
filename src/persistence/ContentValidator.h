#pragma once

#include "persistence/GameContent.h"

// The lengths and ranges the game relies on, checked once at start so that
// no rule of a match indexes past a design list. Throws `ContentError` with
// the JSON path of the first field that breaks a rule.
struct ContentValidator {
    static void Validate(const GameContent& content);
};
