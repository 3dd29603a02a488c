/*
 * Cuts a sprite's cell down in two ways: Detached copies the cell's pixels into a new texture,
 * while OpaquePart keeps the shared texture and narrows the rect alone. Both hand back an
 * unchanged copy when there is no texture, the rect is empty or it reaches outside the image.
 * OpaquePart remembers its bounds in an unlocked static map keyed by texture Id and rect, so
 * pixels painted after the first call do not alter its answer.
 */
#include "engine/resources/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace pelmora {

Sprite Sprite::Detached() const {
    if (!texture || rect.IsEmpty()) return *this;
    const int sheetWidth = texture->Width();
    // Clipping changes a rect that sticks out, so a difference here means the row copy below would
    // read outside the sheet.
    if (rect.ClippedTo(sheetWidth, texture->Height()) != rect) return *this;
    if (rect == PixelRect{0, 0, sheetWidth, texture->Height()}) return *this;

    const auto rowBytes = static_cast<std::size_t>(rect.width) * 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * static_cast<std::size_t>(rect.height));
    const std::uint8_t* sheet = texture->Pixels().data();
    for (int row = rect.y; row < rect.y + rect.height; ++row) {
        // On a 256-wide sheet, row 2 of a cell at x = 128 starts at byte (2 * 256 + 128) * 4 =
        // 2560.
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

Sprite Sprite::OpaquePart() const {
    if (!texture || rect.IsEmpty() || rect.ClippedTo(texture->Width(), texture->Height()) != rect) return *this;
    // Drawing happens on the main thread only, the one caller of this; the map stays as small as
    // the number of pictures shown trimmed.
    static std::map<std::tuple<std::uint64_t, int, int, int, int>, PixelRect> found;
    const auto key = std::make_tuple(texture->Id(), rect.x, rect.y, rect.width, rect.height);
    auto known = found.find(key);
    if (known == found.end()) {
        // The bounds start inside out, so the first visible pixel sets all four; right still below
        // left afterwards means none was found.
        int left = rect.x + rect.width;
        int right = rect.x - 1;
        int bottom = rect.y + rect.height;
        int top = rect.y - 1;
        const std::uint8_t* pixels = texture->Pixels().data();
        const auto width = static_cast<std::size_t>(texture->Width());
        for (int row = rect.y; row < rect.y + rect.height; ++row) {
            for (int column = rect.x; column < rect.x + rect.width; ++column) {
                if (pixels[(static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)) * 4 + 3] == 0) continue;
                left = std::min(left, column);
                right = std::max(right, column);
                bottom = std::min(bottom, row);
                top = std::max(top, row);
            }
        }
        // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
        const PixelRect bounds = right < left ? rect : PixelRect{left, bottom, right - left + 1, top - bottom + 1};
        known = found.emplace(key, bounds).first;
    }
    Sprite trimmed = *this;
    trimmed.rect = known->second;
    return trimmed;
}

}  // namespace pelmora
