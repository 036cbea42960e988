#pragma once

#include "persistence/SceneLayers.h"
#include "persistence/SceneLayout.h"

class Transform;

// Builds a scene's city from its layout: the walkable ground (layer 8),
// buildings (solid boxes on BuildingLayer, see-through where the layout says so
// and the run fades buildings), walls and low props.
struct CityBuilder {
    static constexpr int groundLayer = 8;

    static void Build(const SceneLayout& layout, Transform* parent);
};
