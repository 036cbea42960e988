#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One upgradable property of Zombie City; its list position is its
// `Property` value. With L the current level: `des[L]` is shown,
// `valueUpgrade[L]` applies (index 0 = never upgraded), `costUpgrade[L]` is
// the gold price of the next level; L equal to the length of `costUpgrade`
// is the maximum, so `des` and `valueUpgrade` hold one entry more.
struct Data_Property {
    int32_t id = 0;
    int32_t type = 0;
    std::string name_Property;
    std::vector<std::string> des;
    std::string icon;  // picture name
    std::vector<float> valueUpgrade;
    std::vector<int32_t> costUpgrade;
};
