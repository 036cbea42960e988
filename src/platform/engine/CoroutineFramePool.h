#pragma once

#include <cstddef>

// Where the frames of sequences come from. Sequences start and end all the
// time in a match; a frame given back is kept for the next one of its size
// class, so a steady match asks the heap for none. Frames larger than the
// largest class come from the heap as usual. Safe to use from any thread.
class CoroutineFramePool {
  public:
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};
