#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.h"

class Mesh;

// The flat ground of a city as one mesh: rectangles of colour (grass,
// pavement, streets, squares), each later one lying over the earlier ones,
// cut on the grid of all their edges into cells of the topmost colour. Each
// pixel of ground is then drawn once, not once per layer under it.
struct GroundMesh {
    struct Patch {
        float x, z;          // centre
        float width, depth;  // along x and z
        Color color;
    };

    // The cut at height `y`, facing up, with one slot per colour; `colors`
    // receives the colour of each slot.
    static std::shared_ptr<Mesh> Cut(const std::vector<Patch>& patches, float y,
                                     std::vector<Color>& colors);
};
