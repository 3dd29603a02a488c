// Feeds arbitrary metadata to the sprite-sheet reader. The first two bytes pick the image
// size; every sprite of an accepted sheet must lie inside it with sane borders.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/resources/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = 1 + data[0] * 4;
    const int height = 1 + data[1] * 4;
    const std::string_view metadata(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto parsed = pelmora::SpriteSheet::Parse(metadata, width, height, "sheet");
    if (!parsed.IsValid()) {
        if (!parsed.sprites.empty()) __builtin_trap();
        return 0;
    }
    if (parsed.sprites.empty()) __builtin_trap();
    for (const auto& sprite : parsed.sprites) {
        const auto& rect = sprite.rect;
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > width ||
            rect.y + rect.height > height) {
            __builtin_trap();
        }
        if (sprite.borderLeft < 0 || sprite.borderBottom < 0 || sprite.borderRight < 0 || sprite.borderTop < 0 ||
            sprite.borderLeft + sprite.borderRight > rect.width || sprite.borderBottom + sprite.borderTop > rect.height) {
            __builtin_trap();
        }
    }
    return 0;
}
