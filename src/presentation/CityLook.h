#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "presentation/GroundMesh.h"

class GameObject;
class Transform;

// The look of the toy city: flat saturated colours from the procedural
// primitives. Each call adds renderers to an existing object (whose scale is
// its size) or builds a small look-only object under `parent`.
struct CityLook {
    // A block of storeys with window rows on its walls and a coloured roof,
    // under `building`, whose origin is the block's centre.
    static void Building(Transform* building, Vector3 size, Color wall, Color roof);
    // The ground of a city in one renderer under `parent`, at height 0:
    // `patches` in drawing order, each over those before it.
    static void Ground(Transform* parent, const std::vector<GroundMesh::Patch>& patches);
    // A flat patch of ground (streets, pavement, grass) at height `y`.
    static void Patch(Transform* parent, Vector3 center, float width, float depth, float y,
                      Color color);
    // A flat arrow on the ground under `parent`, pointing along its forward.
    static void Arrow(Transform* parent, Color color);
};
