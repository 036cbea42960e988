#pragma once

// The toy city of the placeholder scene: grass, a grid of streets with
// pavements and crossings, blocks of two- to six-storey buildings in bright
// colours, trees and parked cars. About 70 x 70 units around the origin,
// growing outwards when more buildings are asked for.
struct PlaceholderCity {
    // Street width between blocks and block size, in world units.
    static constexpr float kStreet = 9.0f;
    static constexpr float kBlock = 14.0f;

    static void Build(int buildings, unsigned seed);
};
