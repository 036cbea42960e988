#pragma once

#include "persistence/GameContent.h"

// The lengths and ranges the game relies on, checked once at start so that
// no rule of a match indexes past a design list. Throws `ContentError` with
// the JSON path of the first field that breaks a rule. Besides the reader's
// limits (ContentReader):
// [Limit: 1 <= gameManager.frameRate <= 240]
// [Limit: 1 <= gameManager.MAX_DAY <= 365]
// [Limit: 1 <= gameManager.leaderCount <= 100]
// [Limit: 2 <= listMap[i].maxAI <= 100, maxAI <= amountAI]
// [Limit: 2 <= listDataLevel[c].listLevel[d].maxEnemyExist <= 100]
struct ContentValidator {
    static void Validate(const GameContent& content);
};
