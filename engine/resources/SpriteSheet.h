#pragma once
// Reads the sprite-sheet metadata the content tools write beside a sheet image:
//   {"sprites":[{"name":"hat_0","x":0,"y":0,"w":128,"h":160,"pivot":[0.5,0.5],"border":[0,0,0,0]}]}
// x, y are the top-left corner in the image as drawn (y down); "pivot" ([x, y] as fractions,
// y up) and "border" ([left, bottom, right, top] in pixels) are optional, "name" too.
//
// One bad entry refuses the whole sheet: the game picks sprites by position, so dropping an
// entry would shift every later one onto the wrong item.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

namespace pelmora {

class SpriteSheet {
public:
    // Metadata of a few hundred sprites is a few tens of kilobytes; anything far larger is
    // not ours.
    static constexpr std::size_t MaximumMetadataBytes = 4 * 1024 * 1024;

    struct Parsed {
        // In sheet order, rects in texture storage coordinates (y from the bottom), no texture
        // attached yet. Empty when `error` is set.
        std::vector<Sprite> sprites;
        std::string error;
        bool IsValid() const { return error.empty(); }
    };

    // `defaultName` + "_" + position names an entry without "name".
    static Parsed Parse(std::string_view metadata, int imageWidth, int imageHeight, std::string_view defaultName);
};

}  // namespace pelmora
