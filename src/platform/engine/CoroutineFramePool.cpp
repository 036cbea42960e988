#include "platform/engine/CoroutineFramePool.h"

#include <mutex>
#include <new>

namespace {

constexpr std::size_t kGrain = 64;    // bytes between size classes
constexpr std::size_t kClasses = 32;  // up to frames of 2 KB
// The sanitizer build takes every frame from the heap, so that a sequence
// resumed after its frame was freed is still caught there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};

struct Pool {
    std::mutex mutex;
    FreeFrame* free[kClasses] = {};
};

// Never destroyed: a frame may be given back during the program's exit.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;  // 1-based; 0 or past kClasses: not pooled
}

}  // namespace

void* CoroutineFramePool::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPooled || c == 0 || c > kClasses) return ::operator new(size);
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        if (FreeFrame* f = pool.free[c - 1]) {
            pool.free[c - 1] = f->next;
            return f;
        }
    }
    return ::operator new(c* kGrain);
}

void CoroutineFramePool::Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (!kPooled || c == 0 || c > kClasses) {
        ::operator delete(frame);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = pool.free[c - 1];
    pool.free[c - 1] = f;
}
