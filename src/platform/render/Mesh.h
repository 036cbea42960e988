#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// Triangle mesh data in object space. Each submesh is one material slot of
// the renderer that draws it. Shared between renderers by shared_ptr; call
// MarkChanged after editing so the GPU copy is refreshed.
class Mesh {
  public:
    Mesh();
    // A copy is a new mesh with its own id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Triangle lists, three indices per triangle, one list per material slot.
    std::vector<std::vector<uint32_t>> submeshes;

    int subMeshCount() const { return static_cast<int>(submeshes.size()); }
    // Recomputes the bounds and bumps the version.
    void MarkChanged();

    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    Vector3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    float boundsRadius() const { return (boundsMax_ - boundsMin_).magnitude() * 0.5f; }

    // Unique for the life of the process; the GPU cache keys on it.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

  private:
    uint64_t id_;
    uint64_t version_ = 1;
    Vector3 boundsMin_{}, boundsMax_{};
};
