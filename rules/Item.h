#pragma once
// One catalogue item as its definitions line describes it, plus the lock status of its category.

#include <string>

namespace pelmora {

struct Item {
    std::string name;
    // Position within the category: also the position of its lock status, the number its button
    // carries and the number a video unlock records.
    int index = 0;
    // Texture under "Items/<category>/".
    std::string textureName;
    // 1: locked until a rewarded video is watched; any other value: free.
    int lockType = 0;
    bool isFrontMask = false;
    // The texture is a sheet and `localIndex` picks the item's sprite in it.
    bool isFromSprite = false;
    int localIndex = 0;
    // Left sprite at `localIndex`, right sprite just after it.
    bool isSymmetricPair = false;
    // A second sprite at the same position in `splitTextureName` (hair front and back layers).
    // Never together with `isSymmetricPair`.
    bool isSplitPair = false;
    std::string splitTextureName;

    bool operator==(const Item&) const = default;
};

}  // namespace pelmora
