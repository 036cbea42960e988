#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// A body part of an animated model. Poses move the part's transform (the
// procedural rig has one bone per part), so the mesh itself stays rigid.
class SkinnedMeshRenderer : public Renderer {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const Mesh* drawnMesh() const override { return mesh_.get(); }

  private:
    std::shared_ptr<Mesh> mesh_;
};
