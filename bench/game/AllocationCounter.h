#pragma once
// Counts the process's heap allocations (malloc and everything built on it, operator new
// included), for the benchmark's figure of what a frame allocates. Only this program replaces
// the allocator; the game never does.

#include <cstdint>

namespace pelmora::AllocationCounter {

// Every allocation of every thread since the process began.
std::uint64_t Total();

}  // namespace pelmora::AllocationCounter
