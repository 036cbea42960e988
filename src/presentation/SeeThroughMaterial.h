#pragma once

class Material;

// The two render modes a building's material switches between when it stands
// in the way of the view: faded (blended, no depth writes, drawn with the
// transparent queue at 40% alpha) and the standard opaque mode. Only the
// alpha changes: our buildings carry their colour in the material itself.
struct SeeThroughMaterial {
    static constexpr float kFadedAlpha = 0.4f;

    static void Fade(Material& material);
    static void Restore(Material& material);
};
