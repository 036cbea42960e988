#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"

// Points bucketed by ground cell (x and z), for nearest-point searches from
// many places at once in about constant time each. The answer is the one a
// scan of the whole list gives: the smallest squared distance (height
// included) and, among equal ones, the point added first. Buffers keep
// their capacity from one build to the next.
class NearestGrid {
  public:
    // Starts a new set of points; `Add` them, then `Build`.
    void Clear();
    // A point; `owner` is what a search can leave out.
    void Add(Vector3 at, const void* owner);
    void Build();

    // Index (in order of addition) of the point nearest `at` whose owner is
    // not `skip`, or -1 when there is none; its squared distance in `sqDistance`.
    int32_t Nearest(Vector3 at, const void* skip, float& sqDistance) const;

  private:
    struct Point {
        Vector3 at;
        const void* owner;
        int32_t order;
    };

    int32_t CellX(float x) const;
    int32_t CellZ(float z) const;
    int32_t ScanAll(Vector3 at, const void* skip, float& sqDistance) const;
    void Consider(int32_t cell, Vector3 at, const void* skip, int32_t& best, float& bestSq) const;

    std::vector<Point> added_;
    std::vector<Point> sorted_;       // by cell, in order of addition within one
    std::vector<int32_t> cellStart_;  // cells + 1 entries into sorted_
    float minX_ = 0, minZ_ = 0, inverseCell_ = 1, cell_ = 1;
    int32_t columns_ = 0, rows_ = 0;
    bool scan_ = false;  // a coordinate no cell can hold: every search scans the list
};
