#pragma once
// How the process's allocator treats the large blocks the game lives on (decoded images, canvases,
// captured pictures): each one is mapped on its own and handed back to the system when freed.
// Left to itself glibc raises its mapping threshold after the first such free and serves later
// images from its arenas, where a freed image stays resident; over replays that grows by tens of
// megabytes, most of it in the image decoder's thread arena.

namespace pelmora {

// Once, before the first scene; a no-op on allocators other than glibc's.
void ReturnLargeBlocksToTheSystem();

}  // namespace pelmora
