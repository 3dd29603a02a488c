/*
 * Implements the pixel buffer together with its identity and change tracking. Construction and
 * copying draw a new Id from one process-wide counter and mark the whole area dirty. MarkDirty
 * then merges further changes into a single rectangle, which TakeDirty hands over and resets,
 * while the revision keeps counting.
 */
#include "engine/resources/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace pelmora {
namespace {

std::uint64_t NextTextureId() {
    // Atomic because textures may be created on several threads at once; counting from 1 leaves 0
    // unused as an Id.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& other) const {
    // An empty rect must not take part in the minimum: a default one at (0, 0) would stretch {10,
    // 10, 4, 4} to 14x14 from the origin.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

PixelRect PixelRect::ClippedTo(int textureWidth, int textureHeight) const {
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + width, textureWidth);
    const int top = std::min(y + height, textureHeight);
    // In a 4x4 texture {-2, 0, 5, 5} becomes {0, 0, 3, 4}; with no overlap the result is the
    // default empty rect, not one with negative sizes.
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

Texture::Texture(int textureWidth, int textureHeight)
    : width(std::max(textureWidth, 0)),
      height(std::max(textureHeight, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0),
      id(NextTextureId()) {
    MarkAllDirty();
}

Texture::Texture(int textureWidth, int textureHeight, std::vector<std::uint8_t> pixelsBottomUp)
    : width(std::max(textureWidth, 0)), height(std::max(textureHeight, 0)), id(NextTextureId()) {
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (pixelsBottomUp.size() != expected) {
        throw std::invalid_argument("texture pixel buffer has " + std::to_string(pixelsBottomUp.size()) +
                                    " bytes, expected " + std::to_string(expected));
    }
    // Copied, not moved, because the member vector has a different allocator and so is another
    // type.
    pixels.assign(pixelsBottomUp.begin(), pixelsBottomUp.end());
    MarkAllDirty();
}

Texture Texture::Unfilled(int textureWidth, int textureHeight) {
    Texture texture(0, 0);
    texture.width = std::max(textureWidth, 0);
    texture.height = std::max(textureHeight, 0);
    // Resizing without a fill value is what leaves the bytes unwritten; the sized constructor
    // passes an explicit 0 and clears them.
    texture.pixels.resize(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4);
    texture.MarkAllDirty();
    return texture;
}

Texture::Texture(const Texture& other)
    : name(other.name), width(other.width), height(other.height), pixels(other.pixels), id(NextTextureId()) {
    MarkAllDirty();
}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    name = other.name;
    width = other.width;
    height = other.height;
    pixels = other.pixels;
    // The old Id stood for the replaced pixels, so a cache entry under it must not match the new
    // ones.
    id = NextTextureId();
    MarkAllDirty();
    return *this;
}

void Texture::MarkDirty(const PixelRect& area) {
    // Clipping keeps the dirty area inside the image for the uploader. An area wholly outside adds
    // nothing, yet the revision still rises.
    dirty = dirty.United(area.ClippedTo(width, height));
    ++revision;
}

void Texture::MarkAllDirty() { MarkDirty({0, 0, width, height}); }

PixelRect Texture::TakeDirty() {
    const PixelRect taken = dirty;
    dirty = {};
    return taken;
}

}  // namespace pelmora
