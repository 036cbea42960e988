/*
 * Remembers finished navigation meshes in a list ordered by last use and finds them again by the
 * exact input they came from. KeyOf flattens settings and shapes into 32-bit words, and HashOf
 * condenses those words to one number that is compared first. Find and Keep compute both before
 * taking the mutex, so the lock covers only the list work.
 */
#include "platform/navigation/NavMeshCache.h"

#include <cstring>

#include "platform/navigation/NavMeshInput.h"

namespace {

// Equality of keys is equality of bits: 0.0 and -0.0 give different keys.
void Put(std::vector<uint32_t>& key, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    key.push_back(bits);
}

void Put(std::vector<uint32_t>& key, Vector3 v) {
    Put(key, v.x);
    Put(key, v.y);
    Put(key, v.z);
}

void Put(std::vector<uint32_t>& key, const std::vector<WorldShape>& shapes) {
    // The count marks where the list ends, so moving a box from obstacles to ground changes the
    // key.
    key.push_back(static_cast<uint32_t>(shapes.size()));
    for (const WorldShape& s : shapes) {
        key.push_back(static_cast<uint32_t>(s.kind));
        Put(key, s.a);
        Put(key, s.b);
        Put(key, s.radius);
        Put(key, s.center);
        for (const Vector3& axis : s.axis) Put(key, axis);
        Put(key, s.half);
    }
}

}  // namespace

NavMeshCache::NavMeshCache(size_t capacity) : capacity_(capacity) {}

NavMeshCache& NavMeshCache::Shared() {
    static NavMeshCache cache;
    return cache;
}

std::vector<uint32_t> NavMeshCache::KeyOf(const NavMeshInput& input, const NavMesh::Settings& s) {
    std::vector<uint32_t> key;
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.cellSize, s.cellHeight})
        Put(key, v);
    Put(key, input.ground);
    Put(key, input.obstacles);
    return key;
}

uint64_t NavMeshCache::HashOf(const std::vector<uint32_t>& key) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (uint32_t word : key) {
        h ^= word;
        h *= 1099511628211ull;
    }
    return h;
}

std::shared_ptr<const NavMesh::Data> NavMeshCache::Find(const NavMeshInput& input,
                                                        const NavMesh::Settings& settings) {
    std::vector<uint32_t> key = KeyOf(input, settings);
    const uint64_t hash = HashOf(key);
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Different inputs can share a hash, so the full key decides.
        if (it->hash != hash || it->key != key) continue;
        // Relinks the entry at the front without copying it; eviction relies on this order.
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().data;
    }
    return nullptr;
}

void NavMeshCache::Keep(const NavMeshInput& input, const NavMesh::Settings& settings,
                        std::shared_ptr<const NavMesh::Data> data) {
    if (!data || capacity_ == 0) return;
    std::vector<uint32_t> key = KeyOf(input, settings);
    const uint64_t hash = HashOf(key);
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->hash == hash && it->key == key) {
            // Two threads may both miss and build the same input; dropping the older entry keeps
            // keys unique.
            entries_.erase(it);
            break;
        }
    entries_.push_front({hash, std::move(key), std::move(data)});
    if (entries_.size() > capacity_) entries_.pop_back();
}

void NavMeshCache::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}
