#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

class Material;
class Mesh;
class RenderTexture;

// One mesh slot to draw. The pointers live until the frame's Render ends.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    float viewDepth = 0;  // distance along the camera's forward, for sorting
    float radius = 0;     // half the diagonal of its scaled bounds box, in world units
};

// A flat soft disc: blob shadows on the ground and particles facing the camera.
struct SoftDisc {
    Matrix4x4 model;  // maps the unit quad (x, y in [-0.5, 0.5]) into the world
    Color color;
};

// Everything one camera draws in one pass, in world units.
struct RenderView {
    Matrix4x4 view;
    Matrix4x4 projection;
    int width = 0, height = 0;        // pixels of the target
    RenderTexture* target = nullptr;  // null: the screen
    Color background;
    Vector3 lightDirection{0, -1, 0};  // towards which the light shines
    Color lightColor = Color::white();
    Color ambient{0.4f, 0.4f, 0.45f, 1};
    std::vector<DrawItem> opaque;       // in any order; the device batches them
    std::vector<DrawItem> transparent;  // back to front
    std::vector<SoftDisc> shadows;
    std::vector<SoftDisc> particles;
};
