#include "engine/resources/UnusedImageRelease.h"

// Defines __GLIBC__ where that is the C library.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/resources/Resources.h"

namespace pelmora {

void UnusedImageRelease::OnSceneLoaded(Engine&, Scene&) {
    Resources::ReleaseUnused();
#if defined(__GLIBC__)
    // Freed images are megabytes each, yet the allocator keeps most of them for later: big frees
    // raise its threshold for mapping blocks of their own, so the next sheets land in the heap
    // and leave holes it does not hand back. Give the scene's leftovers back once per load.
    malloc_trim(0);
#endif
}

}  // namespace pelmora
