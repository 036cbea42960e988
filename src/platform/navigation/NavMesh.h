#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/physics/PhysicsShape.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct NavMeshInput;

// A navigation mesh (one tile) and a query object on it. Built with Recast
// from a NavMeshInput; owned by the NavigationWorld. Units are world units.
class NavMesh {
  public:
    struct Settings {
        float agentRadius = 0.5f;  // ground this close to obstacles and edges is cut away
        float agentHeight = 2.0f;  // headroom an agent needs
        float agentClimb = 0.4f;   // highest step an agent walks up
        float cellSize = 0.25f;    // horizontal resolution of the build
        float cellHeight = 0.2f;   // vertical resolution of the build
    };

    // What a built mesh is made of: Detour's tile data and what Build found.
    // Another NavMesh loads it without building anything.
    struct Data {
        std::vector<unsigned char> tile;
        Settings settings;
        Aabb bounds{};
        int polygons = 0;
    };

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh; false (and no mesh) when the input has no walkable
    // ground or the build fails.
    bool Build(const NavMeshInput& input, const Settings& settings);
    // Replaces the mesh by one made of `data` (a built mesh's data()); false
    // (and no mesh) when Detour refuses it.
    bool Load(std::shared_ptr<const Data> data);
    // What this mesh was made of, or null when there is no mesh.
    const std::shared_ptr<const Data>& data() const { return data_; }
    void Clear();
    // Meshes this process has had Recast build (ground given), for benchmarks.
    static uint64_t builds();
    bool empty() const { return mesh_ == nullptr; }
    const Settings& settings() const { return settings_; }
    const Aabb& bounds() const { return bounds_; }
    int polygonCount() const { return polygons_; }

    // The nearest point on the mesh to `p` within the box of `halfExtents`
    // around it; false when there is none.
    bool Nearest(Vector3 p, Vector3 halfExtents, Vector3& point, uint32_t& polygon) const;
    // The same over the whole mesh.
    bool NearestAnywhere(Vector3 p, Vector3& point, uint32_t& polygon) const;

    // The first corner of the shortest path over the mesh from `from` to the
    // mesh point nearest `to` (that point itself on a straight run); false
    // when either end is off the mesh or no path joins them.
    bool NextCorner(Vector3 from, Vector3 to, Vector3& corner) const;

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }

  private:
    bool Init(unsigned char* tile, int size);

    Settings settings_;
    std::shared_ptr<const Data> data_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    Aabb bounds_{};
    int polygons_ = 0;
};
