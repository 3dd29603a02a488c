#include "bench/game/AllocationCounter.h"

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <string>

// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};

using Stack = std::array<void*, 10>;

std::atomic<bool> tracing{false};
// The frame's stacks, in a fixed array: the tracer must not allocate while it records.
std::array<Stack, 256> frameStacks;
std::size_t frameStackCount = 0;
thread_local bool isInsideTracer = false;
// Only the thread that turned tracing on (the frame's) is traced.
thread_local bool isTracedThread = false;

std::map<Stack, long>& Sites() {
    static std::map<Stack, long> sites;
    return sites;
}

thread_local std::uint64_t allocationsOnThisThread = 0;

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++allocationsOnThisThread;
    if (!tracing.load(std::memory_order_relaxed) || !isTracedThread || isInsideTracer || frameStackCount >= frameStacks.size()) return;
    isInsideTracer = true;
    Stack& stack = frameStacks[frameStackCount++];
    stack.fill(nullptr);
    backtrace(stack.data(), static_cast<int>(stack.size()));
    isInsideTracer = false;
}

}  // namespace

void pelmora::AllocationCounter::SetTracing(bool on) {
    frameStackCount = 0;
    isTracedThread = on;
    tracing.store(on);
}

void pelmora::AllocationCounter::FrameBegan() { frameStackCount = 0; }

void pelmora::AllocationCounter::FrameEnded(bool isSteady) {
    isInsideTracer = true;
    if (isSteady) {
        for (std::size_t index = 0; index < frameStackCount; ++index) ++Sites()[frameStacks[index]];
    }
    frameStackCount = 0;
    isInsideTracer = false;
}

void pelmora::AllocationCounter::PrintSites(int count) {
    isInsideTracer = true;
    std::vector<std::pair<long, Stack>> sorted;
    for (const auto& [stack, times] : Sites()) sorted.emplace_back(times, stack);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int index = 0; index < count && index < static_cast<int>(sorted.size()); ++index) {
        const std::string header = "--- " + std::to_string(sorted[index].first) + " allocations in steady frames from:\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, header.data(), header.size());
        backtrace_symbols_fd(sorted[index].second.data(), static_cast<int>(sorted[index].second.size()), STDERR_FILENO);
    }
    isInsideTracer = false;
}

std::uint64_t pelmora::AllocationCounter::Total() { return allocations.load(std::memory_order_relaxed); }

std::uint64_t pelmora::AllocationCounter::OnThisThread() { return allocationsOnThisThread; }

// Defined in the executable, these take the place of glibc's for the whole process: C++'s
// operator new and the C libraries (SDL, the decoders) allocate through them.
extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    Count();
    return __libc_realloc(pointer, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr && size != 0) return ENOMEM;
    *result = pointer;
    return 0;
}

}  // extern "C"
