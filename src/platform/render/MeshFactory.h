#pragma once

#include <memory>

#include "platform/render/Mesh.h"

// Procedural primitives in object space, y up. The shared ones are built
// once and must not be edited; copy a mesh before changing it.
struct MeshFactory {
    // Unit cube centred on the origin.
    static std::shared_ptr<Mesh> Box();
    // A unit cube standing on the origin (y in [0, 1]) with its sides in
    // slot 0 and its top in slot 1: walls and roof of a building.
    static std::shared_ptr<Mesh> RoofedBox();
    // Radius 0.5.
    static std::shared_ptr<Mesh> Sphere();
    // A coarse sphere of radius 0.5 for parts a few pixels wide (eyes, hands).
    static std::shared_ptr<Mesh> Bead();
    // Height 2 along y, radius 0.5, centred.
    static std::shared_ptr<Mesh> Capsule();
    // Height 2 along y, radius 0.5, centred, with caps.
    static std::shared_ptr<Mesh> Cylinder();
    // Base of radius 0.5 on y = 0, apex at y = 1.
    static std::shared_ptr<Mesh> Cone();
    // Flat annulus on y = 0 facing up, outer radius 0.5; `inner` in (0, 0.5).
    static std::shared_ptr<Mesh> Ring(float inner = 0.4f, int segments = 48);
    // 1 x 1 square on y = 0 facing up, centred.
    static std::shared_ptr<Mesh> Plane();
    // 1 x 1 square on z = 0 facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad();
};
