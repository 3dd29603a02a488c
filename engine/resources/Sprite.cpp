#include "engine/resources/Sprite.h"

#include <cstdint>
#include <vector>

namespace pelmora {

Sprite Sprite::Detached() const {
    if (!texture || rect.IsEmpty()) return *this;
    const int sheetWidth = texture->Width();
    if (rect.ClippedTo(sheetWidth, texture->Height()) != rect) return *this;
    if (rect == PixelRect{0, 0, sheetWidth, texture->Height()}) return *this;

    const auto rowBytes = static_cast<std::size_t>(rect.width) * 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * static_cast<std::size_t>(rect.height));
    const std::uint8_t* sheet = texture->Pixels().data();
    for (int row = rect.y; row < rect.y + rect.height; ++row) {
        const std::uint8_t* first =
            sheet + (static_cast<std::size_t>(row) * static_cast<std::size_t>(sheetWidth) + static_cast<std::size_t>(rect.x)) * 4;
        pixels.insert(pixels.end(), first, first + rowBytes);
    }
    Sprite detached = *this;
    detached.texture = std::make_shared<Texture>(rect.width, rect.height, std::move(pixels));
    detached.texture->name = texture->name;
    detached.rect = {0, 0, rect.width, rect.height};
    return detached;
}

}  // namespace pelmora
