/*
 * Gives meshes their identity and keeps their bounds and version current. Ids come from one atomic
 * counter, so meshes may be constructed on several threads without sharing a number. Editing the
 * public arrays updates nothing until MarkChanged runs.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : id_(g_nextMeshId++) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      submeshes(other.submeshes),
      id_(g_nextMeshId++),
      boundsMin_(other.boundsMin_),
      boundsMax_(other.boundsMax_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices = other.vertices;
    normals = other.normals;
    uv = other.uv;
    submeshes = other.submeshes;
    boundsMin_ = other.boundsMin_;
    boundsMax_ = other.boundsMax_;
    // The id stays and the version moves on, so a cache keyed on the id can tell that the contents
    // changed.
    ++version_;
    return *this;
}

void Mesh::MarkChanged() {
    ++version_;
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = Vector3::zero();
        return;
    }
    // Starts from a real vertex; starting from zero would stretch the box to the origin.
    boundsMin_ = boundsMax_ = vertices[0];
    for (const Vector3& v : vertices) {
        boundsMin_ = {std::min(boundsMin_.x, v.x), std::min(boundsMin_.y, v.y),
                      std::min(boundsMin_.z, v.z)};
        boundsMax_ = {std::max(boundsMax_.x, v.x), std::max(boundsMax_.y, v.y),
                      std::max(boundsMax_.z, v.z)};
    }
}
