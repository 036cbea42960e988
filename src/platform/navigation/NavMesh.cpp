/*
 * Turns ground and obstacle boxes into a one-tile Detour mesh and answers nearest-point and
 * next-corner queries on it. Build runs the Recast steps and keeps a copy of the resulting tile,
 * which Load can turn into another mesh without Recast. Both start with Clear and hand their tile
 * to Init, and they set bounds_, polygons_ and data_ only once Init has succeeded. The queries
 * return false while there is no mesh.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/navigation/NavMeshInput.h"

// Nearest and NextCorner pass references in and out as uint32_t; a Detour configured for 64-bit
// references would lose bits there, so it must not compile.
static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "polygon references are kept as 32 bits");

namespace {

// Build sets this bit on walkable polygons and Init makes the query filter demand it; the two must
// agree or queries find nothing.
constexpr unsigned short kWalkableFlag = 1;

// Atomic so that builds on different threads lose no count; relaxed order is enough because no
// other data depends on it.
std::atomic<uint64_t> recastBuilds{0};

// Owners for Recast's intermediate results.
struct Intermediates {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    // Runs on every return from Build, so a step that fails halfway needs no clean-up of its own.
    ~Intermediates() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

float Axis(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The four corners of a box's upward face, wound so that its normal points up.
void TopFace(const WorldShape& box, Vector3 corners[4]) {
    // The top face belongs to the axis closest to vertical. `sign` picks its upper end, so a box
    // turned upside down still yields the face that is on top.
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(box.axis[i].y) > std::fabs(box.axis[up].y)) up = i;
    int j = (up + 1) % 3, k = (up + 2) % 3;
    float sign = box.axis[up].y >= 0 ? 1.0f : -1.0f;
    Vector3 c = box.center + box.axis[up] * (Axis(box.half, up) * sign);
    Vector3 u = box.axis[j] * Axis(box.half, j), v = box.axis[k] * Axis(box.half, k);
    corners[0] = c - u - v;
    corners[1] = c - u + v;
    corners[2] = c + u + v;
    corners[3] = c + u - v;
    // Recast judges slope by the triangle normal, and one pointing down is never walkable. For an
    // unrotated box with half sizes 1 (x) and 3 (z), n.y is -12, so corners 1 and 3 are swapped,
    // which reverses the winding but keeps the 0-2 diagonal.
    Vector3 n = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (n.y < 0) std::swap(corners[1], corners[3]);
}

// The outline of a box seen from above: the convex hull of its corners.
std::vector<float> Footprint(const WorldShape& box, float y) {
    std::vector<Vector3> pts;
    // The three low bits of `i` choose the sign on each axis: 5 is +x, -y, +z. Every corner is
    // then flattened to height `y`.
    for (int i = 0; i < 8; ++i) {
        Vector3 p = box.center;
        p += box.axis[0] * ((i & 1) ? box.half.x : -box.half.x);
        p += box.axis[1] * ((i & 2) ? box.half.y : -box.half.y);
        p += box.axis[2] * ((i & 4) ? box.half.z : -box.half.z);
        pts.push_back({p.x, y, p.z});
    }
    // The hull is built by the monotone chain method, which needs the points ordered by x, then z.
    std::sort(pts.begin(), pts.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto cross = [](Vector3 o, Vector3 a, Vector3 b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(2 * pts.size());
    size_t n = 0;
    // First chain, left to right. A turn of zero is popped too, which removes points on a straight
    // line and duplicates: an unrotated box has its top and bottom corners at the same place, so
    // its eight points shrink to four.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (n >= 2 && cross(hull[n - 2], hull[n - 1], pts[i]) <= 0) --n;
        hull[n++] = pts[i];
    }
    // Second chain, right to left. `lower` keeps it from popping points of the first chain.
    for (size_t i = pts.size() - 1, lower = n + 1; i-- > 0;) {
        while (n >= lower && cross(hull[n - 2], hull[n - 1], pts[i]) <= 0) --n;
        hull[n++] = pts[i];
    }
    std::vector<float> out;
    // The second chain ends on the starting point again, so the last entry is left out.
    for (size_t i = 0; i + 1 < n; ++i) out.insert(out.end(), {hull[i].x, hull[i].y, hull[i].z});
    return out;
}

}  // namespace

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() {
    Clear();
}

void NavMesh::Clear() {
    // The query refers to the mesh and goes first; freeing the mesh also frees its tile. Both
    // calls accept null, so clearing an empty mesh is fine. Pointers obtained from mesh() or
    // query() are invalid afterwards.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    filter_.reset();
    data_.reset();
    polygons_ = 0;
}

uint64_t NavMesh::builds() {
    return recastBuilds.load(std::memory_order_relaxed);
}

bool NavMesh::Build(const NavMeshInput& input, const Settings& s) {
    Clear();
    settings_ = s;
    if (input.ground.empty()) {
        Debug::LogWarning("NavMesh: the scene has no walkable ground (layer " +
                          std::to_string(NavMeshInput::groundLayer) + " boxes)");
        return false;
    }
    // Counted before the outcome is known, so builds that fail later are included.
    recastBuilds.fetch_add(1, std::memory_order_relaxed);
    std::vector<float> verts;
    std::vector<int> tris;
    // Starts inside out, so that the first point united with it becomes the whole box.
    Aabb box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
    for (const WorldShape& g : input.ground) {
        Vector3 c[4];
        TopFace(g, c);
        // Each box adds four vertices: the second one has base 4 and the triangles 4, 5, 6 and 4,
        // 6, 7.
        int base = static_cast<int>(verts.size() / 3);
        for (Vector3 p : c) {
            verts.insert(verts.end(), {p.x, p.y, p.z});
            box = box.Union({p, p});
        }
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = 45;
    // Recast wants cells, not world units. Height and radius round up and climb rounds down, so
    // rounding never lets an agent through where it would not fit. The default settings give 10, 2
    // and 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: with cells of 0.25, an isolated patch under 64 cells (4 square
    // units) is dropped, and regions under 400 cells are merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour accepts at most six vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.borderSize = 0;
    // Recast rounds surface heights up to whole cells: start the grid a
    // hair less than whole cells below the lowest ground so that this ground
    // keeps its own height.
    const float floor = box.min.y - (5 - 0.01f) * cfg.ch;
    // With the lowest ground at 0 and cells 0.2 high, the grid starts at -0.998; the ground lies
    // 4.99 cells up, is rounded to 5 and lands at 0.002. The sides get one cell of margin.
    const float bmin[3] = {box.min.x - cfg.cs, floor, box.min.z - cfg.cs};
    const float bmax[3] = {box.max.x + cfg.cs, box.max.y + s.agentHeight + 1.0f,
                           box.max.z + cfg.cs};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    const int ntris = static_cast<int>(tris.size() / 3);
    std::vector<unsigned char> areas(ntris, 0);
    rcContext ctx(false);
    // Only triangles within the slope limit are marked; steeper ones keep area 0, which is not
    // walkable.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), int(verts.size() / 3),
                            tris.data(), ntris, areas.data());

    Intermediates m;
    bool ok = rcCreateHeightfield(&ctx, *m.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                  cfg.ch) &&
              rcRasterizeTriangles(&ctx, verts.data(), int(verts.size() / 3), tris.data(),
                                   areas.data(), ntris, *m.solid, cfg.walkableClimb);
    if (ok) {
        // This filter can make spans walkable again, so it runs before the two that take ledges
        // and low headroom away.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *m.solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *m.solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *m.solid);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *m.solid,
                                       *m.compact);
    }
    if (ok) {
        // An obstacle takes the ground where it stands within an agent's
        // height; one lower than a step is walked over.
        for (const WorldShape& o : input.obstacles) {
            // Ground between these two heights is lost. With default settings, a box from 0 to 1
            // clears -2 to 0.6 and so takes ground at 0; one from 0 to 0.3 clears only up to -0.1
            // and leaves it; one hanging from 2.5 up starts at 0.5 and leaves it too.
            Aabb ob = o.bounds();
            std::vector<float> outline = Footprint(o, ob.min.y);
            rcMarkConvexPolyArea(&ctx, outline.data(), int(outline.size() / 3),
                                 ob.min.y - s.agentHeight, ob.max.y - s.agentClimb, RC_NULL_AREA,
                                 *m.compact);
        }
        // Erosion follows the marking so that the agent's radius is kept from obstacles as well as
        // from outer edges. Each later step reads the result of the one before, and the chain
        // stops at the first failure.
        ok = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *m.compact) &&
             rcBuildDistanceField(&ctx, *m.compact) &&
             rcBuildRegions(&ctx, *m.compact, cfg.borderSize, cfg.minRegionArea,
                            cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *m.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                             *m.contours) &&
             rcBuildPolyMesh(&ctx, *m.contours, cfg.maxVertsPerPoly, *m.polys) &&
             rcBuildPolyMeshDetail(&ctx, *m.polys, *m.compact, cfg.detailSampleDist,
                                   cfg.detailSampleMaxError, *m.detail);
    }
    if (!ok || m.polys->npolys == 0) {
        Debug::LogWarning("NavMesh: the ground leaves no walkable area");
        return false;
    }
    // Recast leaves the flags at zero, and the filter would then reject every polygon.
    for (int i = 0; i < m.polys->npolys; ++i)
        m.polys->flags[i] = m.polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = m.polys->verts;
    params.vertCount = m.polys->nverts;
    params.polys = m.polys->polys;
    params.polyAreas = m.polys->areas;
    params.polyFlags = m.polys->flags;
    params.polyCount = m.polys->npolys;
    params.nvp = m.polys->nvp;
    params.detailMeshes = m.detail->meshes;
    params.detailVerts = m.detail->verts;
    params.detailVertsCount = m.detail->nverts;
    params.detailTris = m.detail->tris;
    params.detailTriCount = m.detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in `cfg`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, m.polys->bmin);
    rcVcopy(params.bmax, m.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Debug::LogWarning("NavMesh: the polygon mesh is too large for one tile");
        return false;
    }
    // Copied before Init, which gives the buffer away: Detour writes its links into the tile it
    // uses, and a refused tile is freed.
    auto kept = std::make_shared<Data>();
    kept->tile.assign(data, data + size);
    kept->settings = s;
    kept->bounds = {{bmin[0], bmin[1], bmin[2]}, {bmax[0], bmax[1], bmax[2]}};
    kept->polygons = m.polys->npolys;
    if (!Init(data, size)) return false;
    bounds_ = kept->bounds;
    polygons_ = kept->polygons;
    data_ = std::move(kept);
    return true;
}

// `data` is taken by value, so passing a mesh its own data() works: the copy keeps it alive
// through Clear.
bool NavMesh::Load(std::shared_ptr<const Data> data) {
    Clear();
    if (!data || data->tile.empty()) return false;
    settings_ = data->settings;
    // Detour keeps and frees the tile it is given: each mesh has its own copy.
    const int size = static_cast<int>(data->tile.size());
    // Must come from dtAlloc, because Detour releases the tile with dtFree.
    auto* tile = static_cast<unsigned char*>(dtAlloc(data->tile.size(), DT_ALLOC_PERM));
    if (!tile) return false;
    std::memcpy(tile, data->tile.data(), data->tile.size());
    if (!Init(tile, size)) return false;
    bounds_ = data->bounds;
    polygons_ = data->polygons;
    data_ = std::move(data);
    return true;
}

// Takes over `tile` whatever the result; callers must not free it. On failure the mesh is left
// cleared.
bool NavMesh::Init(unsigned char* tile, int size) {
    mesh_ = dtAllocNavMesh();
    if (dtStatusFailed(mesh_->init(tile, size, DT_TILE_FREE_DATA))) {
        dtFree(tile);  // the mesh takes the data only once it accepts it
        Clear();
        Debug::LogWarning("NavMesh: Detour refused the mesh");
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    // The mesh owns the tile by now, so Clear alone frees it. 4096 is the size of the node pool
    // that path searches share.
    if (dtStatusFailed(query_->init(mesh_, 4096))) {
        Clear();
        Debug::LogWarning("NavMesh: no memory for mesh queries");
        return false;
    }
    filter_ = std::make_unique<dtQueryFilter>();
    filter_->setIncludeFlags(kWalkableFlag);
    filter_->setExcludeFlags(0);
    return true;
}

bool NavMesh::Nearest(Vector3 p, Vector3 halfExtents, Vector3& point, uint32_t& polygon) const {
    if (!query_) return false;
    const float center[3] = {p.x, p.y, p.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with reference 0 when the box holds no polygon, so both are checked.
    // The outputs are untouched on failure.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, filter_.get(), &ref, nearest)) ||
        ref == 0)
        return false;
    point = {nearest[0], nearest[1], nearest[2]};
    polygon = ref;
    return true;
}

bool NavMesh::NearestAnywhere(Vector3 p, Vector3& point, uint32_t& polygon) const {
    if (!query_) return false;
    // Most points are near the mesh: a point found within a box of `kNear`
    // is nearer than anything outside it, so the whole mesh need not be asked.
    constexpr float kNear = 8;
    // The distance check matters because a box corner is about 13.9 away: a point found there
    // could be farther than one 9 away just outside the box.
    if (Nearest(p, {kNear, kNear, kNear}, point, polygon) &&
        (point - p).sqrMagnitude() <= kNear * kNear)
        return true;
    // A box that reaches the whole mesh from wherever `p` is.
    auto reach = [](float v, float lo, float hi) {
        // The distance to the farther bound: for 10 with bounds 0 to 4 it is 10, and the box from
        // 0 to 20 covers them.
        return std::max(std::fabs(v - lo), std::fabs(v - hi));
    };
    Vector3 half{reach(p.x, bounds_.min.x, bounds_.max.x), reach(p.y, bounds_.min.y, bounds_.max.y),
                 reach(p.z, bounds_.min.z, bounds_.max.z)};
    return Nearest(p, half, point, polygon);
}

bool NavMesh::NextCorner(Vector3 from, Vector3 to, Vector3& corner) const {
    constexpr int kMaxPolygons = 256;
    constexpr float kReached = 0.2f;  // a corner this close is passed
    const Vector3 reach{4, settings_.agentHeight, 4};
    Vector3 start, end;
    uint32_t startRef, endRef;
    // The start must have mesh close by, while the destination may be any distance from it.
    if (!Nearest(from, reach, start, startRef) || !NearestAnywhere(to, end, endRef)) return false;
    dtPolyRef path[kMaxPolygons];
    int count = 0;
    const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(
            query_->findPath(startRef, endRef, s, e, filter_.get(), path, &count, kMaxPolygons)) ||
        count == 0)
        return false;
    // The straight path begins with the start itself, so three entries leave room for it, a corner
    // just passed and one ahead. Detour does not count a full buffer as failure.
    float corners[3 * 3];
    int n = 0;
    if (dtStatusFailed(
            query_->findStraightPath(s, e, path, count, corners, nullptr, nullptr, &n, 3)))
        return false;
    for (int i = 0; i < n; ++i) {
        Vector3 c{corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]};
        // Measured on the ground plane from `from`, not from `start`: a walker more than 0.2 off
        // the mesh is sent to `start` first.
        float dx = c.x - from.x, dz = c.z - from.z;
        if (dx * dx + dz * dz > kReached * kReached) {
            corner = c;
            return true;
        }
    }
    // Every corner found is already reached, so the destination's own mesh point is the answer.
    corner = end;
    return true;
}
