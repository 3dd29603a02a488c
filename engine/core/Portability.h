#pragma once
// Where the web build's standard library (emscripten 3.1.6's libc++) lacks what g++ 12's has,
// the game names the piece from here; the desktop build gets the standard's own.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace pelmora::portable {

// Whether the main loop may block on a worker (a join, a condition wait). A desktop's may: a run
// faster than real time waits there and so repeats itself frame for frame. A browser's never
// does: it polls, and what it waits for lands a frame or two later.
#ifdef __EMSCRIPTEN__
inline constexpr bool mainLoopMayBlock = false;
#else
inline constexpr bool mainLoopMayBlock = true;
#endif

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
// The coroutines of the Coroutines TS, which clang compiles as C++20's.
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

namespace ranges {
#ifdef __cpp_lib_ranges
using std::ranges::all_of;
using std::ranges::copy;
using std::ranges::count;
using std::ranges::equal;
#else
// The whole-range algorithms the game uses, over the iterator ones.
template <class Range, class Predicate>
bool all_of(const Range& range, Predicate predicate) {
    return std::all_of(std::begin(range), std::end(range), predicate);
}
template <class Range, class Output>
Output copy(const Range& range, Output output) {
    return std::copy(std::begin(range), std::end(range), output);
}
template <class Range, class Value>
auto count(const Range& range, const Value& value) {
    return std::count(std::begin(range), std::end(range), value);
}
template <class Left, class Right>
bool equal(const Left& left, const Right& right) {
    return std::equal(std::begin(left), std::end(left), std::begin(right), std::end(right));
}
#endif
}  // namespace ranges

// Renames `from` to `to` unless `to` exists (errno EEXIST then), in one step where the C library
// has renameat2. Emscripten's has none; its files live in the page's memory, reached by this
// program alone, and the one writer of each picture name (the picture writer's thread) cannot
// race itself between the check and the rename.
inline int RenameWithoutReplacing(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    struct stat existing {};
    if (::stat(to, &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
#endif
}

}  // namespace pelmora::portable
