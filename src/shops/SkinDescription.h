#pragma once

#include <string>

struct Data_CharSkin;

// The bonus line of a character skin: its percent, "% " and the bonus kind
// with spaces for underscores ("10% Move Speed").
struct SkinDescription {
    static std::string Of(const Data_CharSkin& skin);
};
