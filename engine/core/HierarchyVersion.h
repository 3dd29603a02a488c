#pragma once
// A count that moves whenever any scene's tree changes: an object made, moved, reordered, turned
// on or off, given a component, or freed. Lookups over the tree keep their answer until it moves,
// so a frame that changes nothing walks no tree to find components of a type.

#include <cstdint>

namespace pelmora {

class HierarchyVersion {
public:
    static std::uint64_t Current() { return version; }
    static void Changed() { ++version; }

private:
    // Scenes live on the main thread only.
    static inline std::uint64_t version = 0;
};

}  // namespace pelmora
