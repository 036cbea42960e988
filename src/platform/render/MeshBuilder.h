#pragma once

#include <memory>

#include "platform/engine/Matrix4x4.h"
#include "platform/render/Mesh.h"

// Joins primitive parts into one mesh, each part in a chosen material slot,
// so that a weapon or a building is one renderer with several materials.
class MeshBuilder {
  public:
    // Appends every triangle of `part`, moved by `transform`, to slot `slot`
    // (slots are created as needed).
    MeshBuilder& Add(const Mesh& part, const Matrix4x4& transform, int slot = 0);
    std::shared_ptr<Mesh> Build(const std::string& name);

  private:
    Mesh mesh_;
};
