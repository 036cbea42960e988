#pragma once

#include <vector>

#include "platform/physics/PhysicsShape.h"

class Engine;

// What a navigation mesh is built from, in world units. Collected from the
// scene by this rule, which scene builders follow:
//  - ground: every enabled, non-trigger BoxCollider on an object of layer
//    `groundLayer` (8); the top face of each box is walkable;
//  - obstacles: every other enabled, non-trigger BoxCollider whose object
//    and parents carry no Rigidbody, CharacterController or NavMeshAgent
//    (buildings, walls, props); its footprint is cut out of the ground
//    wherever it blocks an agent's height, and agents keep their radius
//    away from it.
// Only objects active in the hierarchy count (during a scene build, those
// whose own and parents' active flags are all set). Triggers, spheres and
// capsules never shape the mesh.
struct NavMeshInput {
    static constexpr int groundLayer = 8;

    std::vector<WorldShape> ground;
    std::vector<WorldShape> obstacles;

    static NavMeshInput FromScene(const Engine& engine);
};
