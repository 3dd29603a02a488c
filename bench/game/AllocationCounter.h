#pragma once
// Counts the process's heap allocations (malloc and everything built on it, operator new
// included), for the benchmark's figure of what a frame allocates. Only this program replaces
// the allocator; the game never does.

#include <cstdint>

namespace pelmora::AllocationCounter {

// Every allocation of every thread since the process began.
std::uint64_t Total();
// Those of the calling thread: a frame's figure leaves out the decoding threads' work.
std::uint64_t OnThisThread();

}  // namespace pelmora::AllocationCounter

namespace pelmora::AllocationCounter {

// Where steady frames allocate: while on, each allocation's call stack is kept for the frame, and
// FrameEnded(true) adds the frame's stacks to the tally that PrintSites writes.
void SetTracing(bool tracing);
void FrameBegan();
void FrameEnded(bool isSteady);
void PrintSites(int count);

}  // namespace pelmora::AllocationCounter
