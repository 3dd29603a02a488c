#pragma once
// A CPU-side RGBA8 image. Pixels are stored rows from the bottom up, left to right, so a
// painted canvas, a face mask and a design texture all index a pixel the same way:
// offset = (y * width + x) * 4 with y = 0 the bottom row. The renderer uploads only the
// area marked dirty since its last upload.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pelmora {

// A pixel area; x, y are the bottom-left pixel, in texture storage coordinates.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both (an empty one adds nothing).
    PixelRect United(const PixelRect& other) const;
    // The part inside [0, width) x [0, height).
    PixelRect ClippedTo(int textureWidth, int textureHeight) const;
    bool operator==(const PixelRect&) const = default;
};

// Leaves new bytes as they come from the allocator: a decoder or a capture writes every byte,
// and clearing them first would only touch each page twice.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0) {
            ::new (static_cast<void*>(place)) U;
        } else {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
    }
};

class Texture {
public:
    // A transparent black texture (every byte 0). Negative sizes count as 0.
    Texture(int width, int height);
    // The same size with its bytes not yet written, for a writer that fills every one.
    static Texture Unfilled(int width, int height);
    // Takes pixels already in storage order; a buffer of the wrong length is refused
    // (std::invalid_argument) rather than read past its end.
    Texture(int width, int height, std::vector<std::uint8_t> pixelsBottomUp);
    // A copy is a new texture: it gets its own Id, so a GPU cache never mistakes it for the
    // original, and it is wholly dirty.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    ~Texture() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    // Writers mark what they changed (MarkDirty) so the renderer re-uploads it.
    std::span<std::uint8_t> MutablePixels() { return pixels; }

    void MarkDirty(const PixelRect& area);
    void MarkAllDirty();
    // The area changed since the last call, and forgets it (the renderer's upload).
    PixelRect TakeDirty();
    // Grows by one on every MarkDirty, so a cache can tell a texture changed.
    std::uint32_t Revision() const { return revision; }
    // Unique for the life of the process, for GPU-side caches.
    std::uint64_t Id() const { return id; }

    std::string name;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> pixels;
    PixelRect dirty;
    std::uint32_t revision = 0;
    std::uint64_t id = 0;
};

}  // namespace pelmora
