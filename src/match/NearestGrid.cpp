#include "match/NearestGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a cell index would lose its meaning; such a point (or a NaN)
// makes every search scan the list, as the plain search did.
constexpr float kFar = 1e6f;
// Cells per side at most, and the smallest cell.
constexpr float kMaxCells = 64, kMinCell = 0.25f;

bool Placeable(Vector3 p) {
    return std::fabs(p.x) <= kFar && std::fabs(p.y) <= kFar && std::fabs(p.z) <= kFar;
}

}  // namespace

void NearestGrid::Clear() {
    added_.clear();
    scan_ = false;
}

void NearestGrid::Add(Vector3 at, const void* owner) {
    if (!Placeable(at)) scan_ = true;
    added_.push_back({at, owner, static_cast<int32_t>(added_.size())});
}

void NearestGrid::Build() {
    sorted_.clear();
    cellStart_.clear();
    columns_ = rows_ = 0;
    if (scan_ || added_.empty()) return;
    float maxX = added_[0].at.x, maxZ = added_[0].at.z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const Point& p : added_) {
        minX_ = std::min(minX_, p.at.x);
        maxX = std::max(maxX, p.at.x);
        minZ_ = std::min(minZ_, p.at.z);
        maxZ = std::max(maxZ, p.at.z);
    }
    // About one point a cell over the points' extent.
    const float width = maxX - minX_, depth = maxZ - minZ_;
    const float n = static_cast<float>(added_.size());
    cell_ = std::max({std::sqrt(width * depth / n), std::max(width, depth) / kMaxCells, kMinCell});
    inverseCell_ = 1 / cell_;
    columns_ = static_cast<int32_t>(width * inverseCell_) + 1;
    rows_ = static_cast<int32_t>(depth * inverseCell_) + 1;
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    for (const Point& p : added_)
        ++cellStart_[static_cast<size_t>(CellZ(p.at.z) * columns_ + CellX(p.at.x)) + 1];
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    sorted_.resize(added_.size());
    // Filled from each cell's start, moving it on: afterwards each entry holds
    // its cell's end, so the starts are shifted back by one.
    for (const Point& p : added_)
        sorted_[static_cast<size_t>(
            cellStart_[static_cast<size_t>(CellZ(p.at.z) * columns_ + CellX(p.at.x))]++)] = p;
    for (size_t c = cellStart_.size() - 1; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

int32_t NearestGrid::CellX(float x) const {
    float u = (x - minX_) * inverseCell_;
    return static_cast<int32_t>(std::clamp(u, 0.0f, static_cast<float>(columns_ - 1)));
}

int32_t NearestGrid::CellZ(float z) const {
    float u = (z - minZ_) * inverseCell_;
    return static_cast<int32_t>(std::clamp(u, 0.0f, static_cast<float>(rows_ - 1)));
}

int32_t NearestGrid::ScanAll(Vector3 at, const void* skip, float& sqDistance) const {
    int32_t best = -1;
    for (const Point& p : added_) {
        if (p.owner == skip) continue;
        float d = (p.at - at).sqrMagnitude();
        if (best < 0 || d < sqDistance) {
            best = p.order;
            sqDistance = d;
        }
    }
    return best;
}

void NearestGrid::Consider(int32_t cell, Vector3 at, const void* skip, int32_t& best,
                           float& bestSq) const {
    const int32_t end = cellStart_[static_cast<size_t>(cell) + 1];
    for (int32_t i = cellStart_[static_cast<size_t>(cell)]; i < end; ++i) {
        const Point& p = sorted_[static_cast<size_t>(i)];
        if (p.owner == skip) continue;
        float d = (p.at - at).sqrMagnitude();
        if (best < 0 || d < bestSq || (d == bestSq && p.order < best)) {
            best = p.order;
            bestSq = d;
        }
    }
}

int32_t NearestGrid::Nearest(Vector3 at, const void* skip, float& sqDistance) const {
    sqDistance = 0;
    if (added_.empty()) return -1;
    if (scan_ || !Placeable(at)) return ScanAll(at, skip, sqDistance);
    const int32_t cx = CellX(at.x), cz = CellZ(at.z);
    const int32_t rings = std::max({cx, columns_ - 1 - cx, cz, rows_ - 1 - cz});
    int32_t best = -1;
    float bestSq = 0;
    for (int32_t r = 0; r <= rings; ++r) {
        // Every point of ring r lies at least r - 1 cells away on the
        // ground (a hundredth of a cell kept for rounding at cell borders).
        const float nearest = (static_cast<float>(r) - 1.01f) * cell_;
        if (best >= 0 && nearest > 0 && nearest * nearest > bestSq) break;
        const int32_t z0 = std::max(cz - r, 0), z1 = std::min(cz + r, rows_ - 1);
        const int32_t x0 = std::max(cx - r, 0), x1 = std::min(cx + r, columns_ - 1);
        for (int32_t z = z0; z <= z1; ++z) {
            if (z == cz - r || z == cz + r) {
                for (int32_t x = x0; x <= x1; ++x)
                    Consider(z * columns_ + x, at, skip, best, bestSq);
                continue;
            }
            if (cx - r >= 0) Consider(z * columns_ + cx - r, at, skip, best, bestSq);
            if (cx + r < columns_) Consider(z * columns_ + cx + r, at, skip, best, bestSq);
        }
    }
    sqDistance = bestSq;
    return best;
}
