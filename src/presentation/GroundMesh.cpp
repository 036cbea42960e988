/*
 * Turns overlapping rectangles into one flat mesh without overlap. The edges of the patches form a
 * grid, and a cell of that grid lies wholly inside or wholly outside a given patch, so testing the
 * cell's centre is enough to find its colour. Cells under no patch are left as holes. Cells of one
 * colour go to one submesh, whose index is also the index of that colour in the list handed back.
 */
#include "presentation/GroundMesh.h"

#include <algorithm>

#include "platform/render/Mesh.h"

namespace {

// The sorted distinct edges of the patches along one axis.
template <class Low, class High>
std::vector<float> Edges(const std::vector<GroundMesh::Patch>& patches, Low low, High high) {
    std::vector<float> edges;
    for (const auto& p : patches) {
        edges.push_back(low(p));
        edges.push_back(high(p));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

}  // namespace

std::shared_ptr<Mesh> GroundMesh::Cut(const std::vector<Patch>& patches, float y,
                                      std::vector<Color>& colors) {
    auto xMin = [](const Patch& p) { return p.x - p.width * 0.5f; };
    auto xMax = [](const Patch& p) { return p.x + p.width * 0.5f; };
    auto zMin = [](const Patch& p) { return p.z - p.depth * 0.5f; };
    auto zMax = [](const Patch& p) { return p.z + p.depth * 0.5f; };
    // A patch 10 wide and one 2 wide, both centred on x 0, give -5, -1, 1 and 5, which is three
    // columns of cells.
    const std::vector<float> xs = Edges(patches, xMin, xMax), zs = Edges(patches, zMin, zMax);

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Ground";
    // Cells share the grid's corners, so that no seam opens between them.
    for (float z : zs)
        for (float x : xs) {
            mesh->vertices.push_back({x, y, z});
            mesh->normals.push_back({0, 1, 0});
            mesh->uv.push_back({0, 0});
        }
    colors.clear();
    const auto corner = [&](size_t i, size_t j) {
        return static_cast<uint32_t>(j * xs.size() + i);
    };
    // The one is added on the left because the sizes are unsigned: with no patches, size() - 1
    // would wrap round, while this form simply yields an empty mesh.
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const float cx = (xs[i] + xs[i + 1]) * 0.5f, cz = (zs[j] + zs[j + 1]) * 0.5f;
            // Searched from the back, so the first hit is the latest patch over the cell.
            auto top = std::find_if(patches.rbegin(), patches.rend(), [&](const Patch& p) {
                return cx > xMin(p) && cx < xMax(p) && cz > zMin(p) && cz < zMax(p);
            });
            if (top == patches.rend()) continue;
            auto slot = std::find(colors.begin(), colors.end(), top->color);
            if (slot == colors.end()) {
                colors.push_back(top->color);
                mesh->submeshes.emplace_back();
                slot = colors.end() - 1;
            }
            auto& out = mesh->submeshes[slot - colors.begin()];
            // Wound to face up, as the engine's planes are.
            const uint32_t a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1),
                           d = corner(i, j + 1);
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    mesh->MarkChanged();
    return mesh;
}
