#pragma once

class Transform;

// The look of an energy pickup, as a player spots it at match distance: a
// glowing yellow lightning bolt that hovers over a cyan ring on the ground,
// bobbing and rocking while it faces the camera. Built under `parent` (the
// pickup's visible object), whose origin is on the ground: 2.4 units across
// and under 3 tall, below a fighter of the start size (3.6). `phase` in
// [0, 1) sets where its motion starts, so that pickups do not move in step.
struct EnergyLook {
    static void Build(Transform* parent, float phase);
};
