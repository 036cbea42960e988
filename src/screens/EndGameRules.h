#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameSave;
struct Data_CharSkin;

// The arithmetic of the end-of-match results, apart from the popup that
// shows them. Every result stays within 32 bits and never goes below 0.
struct EndGameRules {
    // 1 + the skin's bonus in percent when it is a gold skin, else 1.
    static float GoldMultiplier(const Data_CharSkin* skin);
    // (int)(b × base × factor) in single precision, truncated, within 0..INT32_MAX.
    static int32_t Scaled(float b, int32_t base, int32_t factor = 1);

    // The encouragement line after a defeat at place `top` (0 is first) on a
    // map of `amountAI` fighters.
    static std::string NotiNextMap(int32_t top, int32_t amountAI);
    // Bar widths in canvas units: 487 at the first place, less by 262 over the
    // map. A place past the map's fighters (a best place kept from a bigger
    // map) reads as the last, so the bar never leaves its track.
    static float BarCur(int32_t top, int32_t amountAI);
    static float BarBest(int32_t bestTop, int32_t amountAI);

    // The reward table read at `index`; an index past the end reads the last
    // entry (the worst places share the smallest reward), before it 0.
    static int32_t Reward(const std::vector<int32_t>& table, int64_t index);
    // Experience for place `top` in `mode` on a map of `amountAI` fighters.
    static int32_t ExpGain(int32_t mode, int32_t top, int32_t amountAI,
                           const std::vector<int32_t>& table);
    // Adds `gain` to the save's exp; at most one rank up, none at the last rank.
    static void AddExp(GameSave& save, int32_t gain, const std::vector<int32_t>& nextRank);
};
