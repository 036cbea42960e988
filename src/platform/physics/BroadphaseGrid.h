#pragma once

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsShape.h"

// A uniform grid over the ground plane (x and z; height is ignored): each
// entry is listed in every cell its bounds touch, so a query visits only the
// entries near it. Entries that would cover more than `maxCells` cells (a
// ground plate) are kept in one list that every query visits. Insert and
// Remove cost O(1) per cell, however many entries share it.
class BroadphaseGrid {
  public:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool oversized = false;
        bool operator==(const Range&) const = default;
    };

    explicit BroadphaseGrid(float cellSize = 4.0f, int maxCells = 1024);
    BroadphaseGrid(const BroadphaseGrid&) = delete;
    BroadphaseGrid& operator=(const BroadphaseGrid&) = delete;

    Range RangeOf(const Aabb& box) const;
    void Insert(int id, const Range& r);
    void Remove(int id, const Range& r);
    void Clear();

    // Calls `visit(id)` for every entry listed in the cells of `r` (every
    // entry when `r` is oversized); an entry spanning several cells is
    // visited once per cell.
    template <class F>
    void ForEach(const Range& r, F&& visit) const {
        for (int id : oversized_.ids) visit(id);
        if (r.oversized) {
            for (auto& cell : cells_)
                for (int id : cell.second.ids) visit(id);
            return;
        }
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) {
                auto it = cells_.find(Key(x, z));
                if (it == cells_.end()) continue;
                for (int id : it->second.ids) visit(id);
            }
    }

  private:
    // The entries of one cell; past a few of them, where each one sits, so
    // that removing one from a crowded cell does not search it. Both grow and
    // shrink as crowds pass through: their memory is recycled through the
    // grid's pool, so a moving crowd does not keep asking the heap.
    struct Bucket {
        explicit Bucket(std::pmr::memory_resource* pool) : ids(pool), where(pool) {}
        std::pmr::vector<int> ids;
        std::pmr::unordered_map<int, uint32_t> where;
        void Add(int id);
        void Erase(int id);
    };

    static uint64_t Key(int x, int z) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(z); }
    int Cell(float v) const;

    float inverseCell_;
    int maxCells_;
    std::pmr::unsynchronized_pool_resource pool_;
    std::unordered_map<uint64_t, Bucket> cells_;
    Bucket oversized_{&pool_};
};
