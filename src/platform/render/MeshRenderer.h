/*
 * Shares ownership of its mesh and lends the render system a plain pointer; while that is null,
 * nothing is drawn for it.
 */
#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// A rigid mesh drawn at its object's transform.
class MeshRenderer : public Renderer {
  public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const Mesh* drawnMesh() const override { return mesh_.get(); }

  private:
    std::shared_ptr<Mesh> mesh_;
};
