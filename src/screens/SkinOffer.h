#pragma once

#include <cstdint>
#include <vector>

// Which character skins the main menu may offer for a video: the locked ones
// that can be unlocked by video, in list order.
struct SkinOffer {
    static std::vector<int32_t> Candidates();
};
