#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "match/NearestGrid.h"

namespace {

struct Found {
    int32_t index;
    float sqDistance;
};

// The search the grid stands in for: every point in order, the first of
// equal distances kept.
Found Scan(const std::vector<Vector3>& points, Vector3 at, int32_t skip) {
    Found best{-1, 0};
    for (int32_t j = 0; j < static_cast<int32_t>(points.size()); ++j) {
        if (j == skip) continue;
        float d = (points[static_cast<size_t>(j)] - at).sqrMagnitude();
        if (best.index < 0 || d < best.sqDistance) best = {j, d};
    }
    return best;
}

// Every point searches from where it stands, leaving itself out, and a few
// places off the points search too: the grid answers as the scan does.
void ExpectSameAsScan(NearestGrid& grid, const std::vector<Vector3>& points,
                      const std::vector<Vector3>& extra, const std::string& layout) {
    grid.Clear();
    for (const Vector3& p : points) grid.Add(p, &p);
    grid.Build();
    auto check = [&](Vector3 at, int32_t skip) {
        float d = -1;
        int32_t found =
            grid.Nearest(at, skip >= 0 ? &points[static_cast<size_t>(skip)] : nullptr, d);
        Found want = Scan(points, at, skip);
        ASSERT_EQ(found, want.index) << layout << " from point " << skip;
        if (want.index < 0) return;
        if (std::isnan(want.sqDistance))
            ASSERT_TRUE(std::isnan(d)) << layout << " from point " << skip;
        else
            ASSERT_EQ(d, want.sqDistance) << layout << " from point " << skip;
    };
    for (int32_t i = 0; i < static_cast<int32_t>(points.size()); ++i)
        check(points[static_cast<size_t>(i)], i);
    for (const Vector3& at : extra) check(at, -1);
}

TEST(NearestGrid, AnswersAsAScanOfEveryPointTiesIncluded) {
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    std::vector<Vector3> outside{{-500, 0, -500}, {900, 3, 0}, {0, -2, 700}};
    NearestGrid grid;  // one grid for every layout: a rebuild forgets the last

    // A lattice: many equal distances, shared positions, heights apart.
    std::vector<Vector3> lattice;
    for (int i = 0; i < 150; ++i)
        lattice.push_back({static_cast<float>(i % 15), static_cast<float>(i % 7 == 0),
                           static_cast<float>(i / 15)});
    lattice.push_back(lattice[5]);
    ExpectSameAsScan(grid, lattice, outside, "lattice");
    ExpectSameAsScan(grid, {lattice.rbegin(), lattice.rend()}, outside, "lattice backwards");

    // A dense crowd and a few far away, whose nearest lies across the map.
    std::vector<Vector3> crowd;
    for (int i = 0; i < 300; ++i) crowd.push_back({uniform(-5, 5), 0, uniform(-5, 5)});
    for (int i = 0; i < 4; ++i) crowd.push_back({uniform(150, 160), 0, uniform(-200, 200)});
    ExpectSameAsScan(grid, crowd, outside, "crowd");

    // Spread over an arena, as fighters are, and along one line.
    std::vector<Vector3> arena, line;
    for (int i = 0; i < 400; ++i)
        arena.push_back({uniform(-60, 60), uniform(0, 1), uniform(-45, 45)});
    for (int i = 0; i < 50; ++i) line.push_back({uniform(-30, 30), 0, 2});
    ExpectSameAsScan(grid, arena, outside, "arena");
    ExpectSameAsScan(grid, line, outside, "line");

    // One point, none and a point no cell can hold.
    ExpectSameAsScan(grid, {{3, 0, 4}}, outside, "one");
    ExpectSameAsScan(grid, {}, outside, "none");
    ExpectSameAsScan(
        grid, {{1, 0, 1}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1e9f, 0, 0}, {2, 0, 2}},
        outside, "unplaceable");
}

}  // namespace
