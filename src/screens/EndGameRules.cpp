/*
 * Works out gold, experience, bar widths and the defeat line of a finished match from plain
 * numbers. The methods keep no state; ExpGain builds on Reward, and only AddExp changes anything,
 * namely the save it is given. Places count from 0, so a smaller number is a better one.
 */
#include "screens/EndGameRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "persistence/Data_CharSkin.h"
#include "persistence/GameModeId.h"
#include "persistence/GameSave.h"
#include "persistence/SaturatingInt.h"

float EndGameRules::GoldMultiplier(const Data_CharSkin* skin) {
    if (!skin || skin->property != Property_CharSkin::Gold) return 1;
    return 1 + static_cast<float>(skin->valueProperty) * 0.01f;
}

int32_t EndGameRules::Scaled(float b, int32_t base, int32_t factor) {
    // The product is taken in single precision, as the texts show it; a
    // value beyond 32 bits stops at the limit instead of wrapping.
    float product = b * static_cast<float>(std::max(base, 0)) * static_cast<float>(factor);
    if (!(product > 0)) return 0;
    // 2147483648 is exact as a float while INT32_MAX is not, so this test keeps the cast below in
    // range.
    if (product >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(product);
}

std::string EndGameRules::NotiNextMap(int32_t top, int32_t n) {
    // Multiplying before dividing keeps the fifths close on small maps: 7 fighters give the limits
    // 1, 2, 4 and 5.
    if (top < n / 5) return "你快进入下一个区域了。";
    if (top < 2 * n / 5) return "差不多了";
    if (top < 3 * n / 5) return "你做得很好，再试一次解锁下一个区域";
    if (top < 4 * n / 5) return "你离下一个区域很远，再试一次。";
    return "太糟糕了，再试一次。";
}

float EndGameRules::BarCur(int32_t top, int32_t n) {
    if (n <= 0) return 487;
    top = std::clamp(top, 0, n);
    return 487.0f - 262.0f * static_cast<float>(top) / static_cast<float>(n);
}

float EndGameRules::BarBest(int32_t bestTop, int32_t n) {
    if (n <= 0) return 487;
    bestTop = std::clamp(bestTop, 0, n);
    // Drops whole units, unlike BarCur: place 10 of 50 takes off 52 and gives 435, where BarCur
    // gives 434.6.
    return static_cast<float>(487 - static_cast<int32_t>(int64_t(bestTop) * 262 / n));
}

int32_t EndGameRules::Reward(const std::vector<int32_t>& table, int64_t index) {
    if (table.empty() || index < 0) return 0;
    size_t i = std::min(static_cast<size_t>(index), table.size() - 1);
    return std::max(table[i], 0);
}

int32_t EndGameRules::ExpGain(int32_t mode, int32_t top, int32_t amountAI,
                              const std::vector<int32_t>& table) {
    if (mode == GameModeId::ZombieCity) return Reward(table, top) / 2;
    if (mode == GameModeId::Survival) {
        // Places are grouped by tenths of the field: place 12 of 50 is 24 percent and reads entry
        // 2.
        int64_t p = amountAI > 0 ? int64_t(top) * 100 / amountAI : 0;
        return SaturatingInt::Multiply(Reward(table, p / 10), 2);
    }
    return Reward(table, top);
}

void EndGameRules::AddExp(GameSave& save, int32_t gain, const std::vector<int32_t>& nextRank) {
    const int32_t exp = SaturatingInt::Add(std::max(save.exp, 0), std::max(gain, 0));
    // The last table entry is never used as a threshold: with 3 entries, rank 2 just gathers
    // experience.
    const bool lastRank = save.rank < 0 || size_t(save.rank) + 1 >= nextRank.size();
    if (lastRank || exp < nextRank[size_t(save.rank)]) {
        save.exp = exp;
        return;
    }
    // Takes off the old rank's cost before the rank moves: 90 plus 30 against a cost of 100 leaves
    // 20.
    save.exp = std::max(SaturatingInt::Add(exp, -int64_t(nextRank[size_t(save.rank)])), 0);
    ++save.rank;
}
