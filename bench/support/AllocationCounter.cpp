/*
 * Replaces the program's global operator new and delete so that heap allocations can be counted.
 * The new forms defined here go through Take or TakeAligned, which raise one shared atomic counter
 * and then ask the C heap for memory. The deletes hand memory back without touching the counter,
 * so the allocations of a step are the difference between two readings of Count.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialized, so it is ready before static constructors in other files allocate.
std::atomic<uint64_t> allocations{0};

void* Take(std::size_t size) {
    // Relaxed order is enough: the number is a plain total and no other memory is published
    // through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // give a real pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* TakeAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // With size 40 and alignment 32, (40 + 31) / 32 * 32 gives 64; size 0 takes one whole
    // alignment unit.
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a whole multiple of the alignment.
    const std::size_t rounded = size ? (size + a - 1) / a * a : a;
    if (void* p = std::aligned_alloc(a, rounded)) return p;
    throw std::bad_alloc();
}
}  // namespace

uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

// The counting allocator takes from malloc, so every delete gives back to free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return TakeAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return TakeAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
