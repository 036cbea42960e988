#pragma once

#include <cstdint>

// Every heap allocation of a benchmark program goes through the counting
// operator new of AllocationCounter.cpp, so a benchmark can show how many a
// step makes.
namespace AllocationCounter {

// Allocations made by the program so far.
uint64_t Count();

}  // namespace AllocationCounter
