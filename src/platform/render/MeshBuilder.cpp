/*
 * Collects transformed parts in one growing mesh, then hands it over and starts afresh, so a
 * builder can be used again after Build.
 */
#include "platform/render/MeshBuilder.h"

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Matrix4x4& transform, int slot) {
    if (slot < 0) slot = 0;
    if (static_cast<int>(mesh_.submeshes.size()) <= slot) mesh_.submeshes.resize(slot + 1);
    // Taken before the part's vertices go in: after a 24-vertex box, the next part's index 0
    // becomes 24.
    uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
    for (size_t i = 0; i < part.vertices.size(); ++i) {
        mesh_.vertices.push_back(transform.MultiplyPoint3x4(part.vertices[i]));
        Vector3 n = i < part.normals.size() ? part.normals[i] : Vector3::up();
        mesh_.normals.push_back(transform.MultiplyVector(n).normalized());
        mesh_.uv.push_back(i < part.uv.size() ? part.uv[i] : Vector2{});
    }
    // All submeshes of the part land in this one slot.
    auto& out = mesh_.submeshes[slot];
    for (const auto& sub : part.submeshes)
        for (uint32_t index : sub) out.push_back(base + index);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    // Moving copies the plain id, so a fresh mesh is needed to give the next build its own.
    mesh_ = Mesh();
    mesh->name = name;
    mesh->MarkChanged();
    return mesh;
}
