#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/navigation/NavMesh.h"

struct NavMeshInput;

// The meshes built in this process, by what they were built from: a map's
// ground and buildings never change, so every later load of it takes the
// mesh from here instead of having Recast build it again. An entry is found
// only for the very same input (every number of every box and setting), so
// a different layout is never given another's mesh. Holds the last
// `capacity` inputs used.
class NavMeshCache {
  public:
    explicit NavMeshCache(size_t capacity = 16);

    // The process's cache, which every NavigationWorld uses.
    static NavMeshCache& Shared();

    std::shared_ptr<const NavMesh::Data> Find(const NavMeshInput& input,
                                              const NavMesh::Settings& settings);
    void Keep(const NavMeshInput& input, const NavMesh::Settings& settings,
              std::shared_ptr<const NavMesh::Data> data);
    void Clear();

  private:
    struct Entry {
        uint64_t hash;
        std::vector<uint32_t> key;
        std::shared_ptr<const NavMesh::Data> data;
    };

    static std::vector<uint32_t> KeyOf(const NavMeshInput& input, const NavMesh::Settings& s);
    static uint64_t HashOf(const std::vector<uint32_t>& key);

    size_t capacity_;
    std::mutex mutex_;
    std::list<Entry> entries_;  // the most recently used first
};
