#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

// A procedural model: primitive parts, each painted with one material slot.
// Units: a part of scale 1 is one world unit across at model scale 1 (a
// weapon thrown at the start size is drawn at scale 1). The presentation
// code builds renderers from it; this is data only.
struct ModelData {
    enum class Shape : int32_t { Box, Sphere, Capsule, Cylinder, Cone, Ring };

    struct Part {
        Shape shape = Shape::Box;
        int32_t material = 0;  // slot index into `listColor` [0, slot count)
        Vector3 position;      // local offset
        Vector3 rotation;      // local Euler degrees
        Vector3 scale = Vector3::one();
    };

    std::string name;
    // The default colour of each material slot; its length is the slot count
    // (1 to 5, the save keeps at most five custom weapon colours).
    std::vector<Color> listColor;
    std::vector<Part> parts;
};

inline constexpr std::array<std::string_view, 6> ModelShapeNames = {"box",      "sphere", "capsule",
                                                                    "cylinder", "cone",   "ring"};
