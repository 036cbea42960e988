#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

class GameObject;
class IconCanvas;
struct Sprite;

// Tile pictures of 3D models (a weapon in a skin, a fighter in a skin set,
// a boss in its hat): the model is put on a stage of its own far from every
// match camera, drawn once through an off-screen camera and laid on a raised
// tile; the picture is kept for the run under its key. Headless runs, or a
// render that gave nothing, get the shot's painted stand-in. Main thread,
// outside a build.
struct ModelPicture {
    struct Shot {
        std::string key;  // same key, same picture for the run
        Color background = Color::white();
        // Puts the model on the stage (the stage's local origin is the floor
        // under the model, +z towards the camera).
        std::function<void(GameObject& stage)> build;
        // Painted over the tile when nothing was drawn; may be empty.
        std::function<void(IconCanvas& canvas)> standIn;
        // Where the camera sits and what it looks at, in stage coordinates.
        // With `frameBounds` the look point is the middle of what was built
        // and the camera backs off along `eye` until all of it fits.
        Vector3 eye{0, 1, 3};
        Vector3 target{0, 1, 0};
        bool frameBounds = false;
        float fieldOfView = 26;
        // Turns the stage so the scene's sun falls on the model's front.
        bool faceLight = false;
    };

    static std::shared_ptr<Sprite> Get(const Shot& shot);

    // Weapon `idWeapon` posed as in the shop, painted in `colours` (one per
    // material slot; empty keeps the skin's own) with skin `idSkin`'s texture.
    static std::shared_ptr<Sprite> Weapon(int32_t idWeapon, int32_t idSkin,
                                          const std::vector<Color>& colours, Color background);
    // A fighter in the body colour `body` wearing character skin `idCharSkin`
    // (0: none), from the front.
    static std::shared_ptr<Sprite> Fighter(int32_t idCharSkin, Color body, Color background);
};
