#include "engine/core/MemoryPolicy.h"

// Defines __GLIBC__ where that is the C library.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelmora {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // A quarter megabyte: a 256 x 256 sprite sheet and anything larger.
    constexpr int largeBlockBytes = 256 * 1024;
    // Setting the threshold also fixes it: glibc stops moving it after a free.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

}  // namespace pelmora
