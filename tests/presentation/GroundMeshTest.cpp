#include "presentation/GroundMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Mesh.h"

namespace {

const Color kGrass{0, 1, 0, 1}, kPavement{0.5f, 0.5f, 0.5f, 1}, kStreet{0.2f, 0.2f, 0.2f, 1};

// A city's ground in small: grass all round, pavement, two crossing
// streets and a square of grass over them.
const std::vector<GroundMesh::Patch> kCity{
    {0, 0, 30, 30, kGrass},  {0, 0, 10, 10, kPavement}, {2, 0, 2, 10, kStreet},
    {0, -1, 10, 2, kStreet}, {-3, 3, 2, 2, kGrass},
};

// The colour of the slot whose triangles cover (x, z), or none.
bool ColorAt(const Mesh& mesh, const std::vector<Color>& colors, float x, float z, Color& out) {
    for (size_t s = 0; s < mesh.submeshes.size(); ++s)
        for (size_t t = 0; t < mesh.submeshes[s].size(); t += 3) {
            Vector3 a = mesh.vertices[mesh.submeshes[s][t]],
                    b = mesh.vertices[mesh.submeshes[s][t + 1]],
                    c = mesh.vertices[mesh.submeshes[s][t + 2]];
            auto side = [&](Vector3 p, Vector3 q) {
                return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
            };
            float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
                out = colors[s];
                return true;
            }
        }
    return false;
}

TEST(GroundMeshTest, EachPointShowsTheTopmostPatchAndIsCoveredOnce) {
    std::vector<Color> colors;
    auto mesh = GroundMesh::Cut(kCity, 0, colors);
    ASSERT_EQ(colors.size(), 3u);
    ASSERT_EQ(mesh->subMeshCount(), 3);

    struct Case {
        float x, z;
        Color expected;
    };
    const Case cases[] = {
        {-12, 12, kGrass},     // outside the arena
        {-4, -4, kPavement},   // between the streets
        {2.5f, 4, kStreet},    // on the street along z
        {-4, -1.5f, kStreet},  // on the street along x
        {2, -1, kStreet},      // the crossing
        {-3, 3, kGrass},       // the square over the pavement
        {4.5f, 4.5f, kPavement},
    };
    for (const Case& c : cases) {
        Color got;
        ASSERT_TRUE(ColorAt(*mesh, colors, c.x, c.z, got)) << c.x << ", " << c.z;
        EXPECT_EQ(got, c.expected) << c.x << ", " << c.z;
    }

    // No layer under another: the cells add up to the grass's area exactly,
    // and every triangle faces up at the given height.
    double area = 0;
    for (const auto& sub : mesh->submeshes)
        for (size_t t = 0; t < sub.size(); t += 3) {
            Vector3 a = mesh->vertices[sub[t]], b = mesh->vertices[sub[t + 1]],
                    c = mesh->vertices[sub[t + 2]];
            Vector3 n = Vector3::Cross(b - a, c - a);
            EXPECT_LT(n.y, 0) << "wound as the engine's planes are";
            EXPECT_EQ(a.y, 0);
            area += std::fabs(n.y) * 0.5;
        }
    EXPECT_NEAR(area, 30.0 * 30.0, 1e-3);
}

}  // namespace
