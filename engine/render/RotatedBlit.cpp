/*
 * Draws a turned, stretched and optionally mirrored part of a texture straight into 4-byte pixels
 * in memory. It works backwards from the destination: Draw bounds the turned rectangle, cuts it to
 * the target area, and turns pixel centres back into source positions. Each row starts from a
 * freshly computed position and then advances by constant fixed-point steps, so the inner loop
 * needs no trigonometry. Bilinear samples the source at each position that lands inside it, and
 * BlendOver tints the sample and lays it over the pixel. No state is kept between calls.
 */
#include "engine/render/RotatedBlit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace pelmora {
namespace {

// Positions in texels with 16 fraction bits; bilinear weights keep the top 8 of them.
constexpr int fractionBits = 16;
// 64 bits wide because a source size times this can pass 32 bits: 32768 texels is already 2^31.
constexpr std::int64_t one = std::int64_t{1} << fractionBits;
constexpr int weightBits = 8;
constexpr std::uint32_t weightOne = 1u << weightBits;

// A texel as it sits in memory (bytes R, G, B, A): red and blue in the even bytes, green and
// alpha in the odd ones, so two channels are weighed with one multiplication.
constexpr std::uint32_t evenBytes = 0x00FF00FFu;

// The copy avoids alignment and aliasing trouble. Alpha lands in the top byte on a little-endian
// machine, which the shifts by 24 below rely on.
std::uint32_t Load(const std::uint8_t* texel) {
    std::uint32_t value = 0;
    std::memcpy(&value, texel, 4);
    return value;
}

// Blends four channels, two per multiplication. The weights add up to 256, so a lane reaches at
// most 255 x 256 = 65280 and never carries into its neighbour. Near 100, far 200 and weight 64
// give (100 x 192 + 200 x 64) / 256 = 125.
std::uint32_t Mix(std::uint32_t near, std::uint32_t far, std::uint32_t farWeight) {
    const std::uint32_t nearWeight = weightOne - farWeight;
    const std::uint32_t even = (((near & evenBytes) * nearWeight + (far & evenBytes) * farWeight) >> weightBits) & evenBytes;
    const std::uint32_t odd = ((((near >> 8) & evenBytes) * nearWeight + ((far >> 8) & evenBytes) * farWeight) >> weightBits) &
                              evenBytes;
    return even | (odd << 8);
}

// The texels of the source rectangle, rows top-down, neighbours clamped to its edge.
struct SourceTexels {
    // The leftmost texel of the rectangle's highest row, which is its last in memory because
    // textures store the bottom row first.
    const std::uint8_t* topRow = nullptr;
    std::ptrdiff_t rowStep = 0;
    int width = 0;
    int height = 0;

    // Going down the picture means going back in memory. Nothing is checked here, so callers must
    // clamp both indices first.
    const std::uint8_t* At(int x, int rowFromTop) const {
        return topRow - rowFromTop * rowStep + static_cast<std::ptrdiff_t>(x) * 4;
    }
};

// Texel centres lie at halves, hence the half-texel shift: position 2.5 is texel 2 alone. Position
// 0.25 becomes -0.25, which floors to column -1 with weight 192, and clamping both columns to 0
// yields the plain edge texel. Positions must not be negative, since the far column and row are
// clamped only from above.
std::uint32_t Bilinear(const SourceTexels& texels, std::int64_t across, std::int64_t down) {
    const std::int64_t shiftedAcross = across - one / 2;
    const std::int64_t shiftedDown = down - one / 2;
    const auto left = static_cast<int>(shiftedAcross >> fractionBits);
    const auto upper = static_cast<int>(shiftedDown >> fractionBits);
    const auto rightWeight = static_cast<std::uint32_t>((shiftedAcross >> (fractionBits - weightBits)) & (weightOne - 1));
    const auto lowerWeight = static_cast<std::uint32_t>((shiftedDown >> (fractionBits - weightBits)) & (weightOne - 1));
    const int nearColumn = std::clamp(left, 0, texels.width - 1);
    const int farColumn = std::min(left + 1, texels.width - 1);
    const int nearRow = std::clamp(upper, 0, texels.height - 1);
    const int farRow = std::min(upper + 1, texels.height - 1);
    const std::uint32_t topNear = Load(texels.At(nearColumn, nearRow));
    const std::uint32_t topFar = Load(texels.At(farColumn, nearRow));
    const std::uint32_t bottomNear = Load(texels.At(nearColumn, farRow));
    const std::uint32_t bottomFar = Load(texels.At(farColumn, farRow));
    // Clear all round (much of a sprite's corners): nothing to weigh.
    if (((topNear | topFar | bottomNear | bottomFar) >> 24) == 0) return 0;
    return Mix(Mix(topNear, topFar, rightWeight), Mix(bottomNear, bottomFar, rightWeight), lowerWeight);
}

// Both 16-bit lanes divided by 255, rounding down, for lanes up to 255 x 255.
std::uint32_t DivideLanesBy255(std::uint32_t lanes) {
    // Per lane this is (x + 1 + x / 256) / 256: 65025 gives 65280 / 256 = 255, while 65024 gives
    // 254. The sum stays below 65536, so lanes do not disturb each other.
    return ((lanes + 0x00010001u + ((lanes >> 8) & evenBytes)) >> 8) & evenBytes;
}

// Each channel times `factor` / 255, rounding down.
std::uint32_t Scale(std::uint32_t texel, std::uint32_t factor) {
    return DivideLanesBy255((texel & evenBytes) * factor) | (DivideLanesBy255(((texel >> 8) & evenBytes) * factor) << 8);
}

// Every channel has its own factor here, so the two-lane multiplication does not apply. A factor
// of 255 leaves a channel unchanged; 200 tinted by 128 becomes 100.
std::uint32_t Tinted(std::uint32_t texel, const std::uint8_t* tint) {
    std::uint8_t channels[4];
    std::memcpy(channels, &texel, 4);
    for (int channel = 0; channel < 4; ++channel) channels[channel] = static_cast<std::uint8_t>(channels[channel] * tint[channel] / 255);
    std::memcpy(&texel, channels, 4);
    return texel;
}

// SDL's software blend: colour premultiplied by alpha, then over what is there.
void BlendOver(std::uint8_t* pixel, std::uint32_t texel, const std::uint8_t* tint, bool isTinted) {
    // Tinting comes first because the tint's alpha can make an opaque texel translucent or clear,
    // which decides the branch below.
    if (isTinted) texel = Tinted(texel, tint);
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0) return;
    if (alpha == 255) {
        std::memcpy(pixel, &texel, 4);
        return;
    }
    const std::uint32_t below = Load(pixel);
    // Both parts round down and their factors add up to 255, so no channel can exceed 255 and
    // spill over. The alpha byte of this sum is wrong for the result and is replaced below.
    const std::uint32_t blended = Scale(texel, alpha) + Scale(below, 255 - alpha);
    // Alpha 128 over an opaque pixel gives 128 + 127 = 255, so an opaque surface stays opaque.
    const std::uint32_t blendedAlpha = alpha + (255 - alpha) * (below >> 24) / 255;
    const std::uint32_t result = (blended & 0x00FFFFFFu) | (blendedAlpha << 24);
    std::memcpy(pixel, &result, 4);
}

}  // namespace

void RotatedBlit::Draw(const Texture& texture, const RotatedCopy& copy, const SurfaceArea& target) {
    const PixelRect& source = copy.source;
    if (source.IsEmpty() || copy.width <= 0.0f || copy.height <= 0.0f || target.pixels == nullptr) return;
    // A source reaching outside the texture draws nothing at all. Bilinear clamps only to the
    // source rectangle, so it would otherwise read beyond the pixels.
    if (source.x < 0 || source.y < 0 || source.x + source.width > texture.Width() ||
        source.y + source.height > texture.Height()) {
        return;
    }
    const double radians = static_cast<double>(copy.clockwiseDegrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const float pivotX = copy.left + copy.centerX;
    const float pivotY = copy.top + copy.centerY;

    // The turned destination's bounds, cut to the drawable area.
    float lowestX = INFINITY;
    float highestX = -INFINITY;
    float lowestY = INFINITY;
    float highestY = -INFINITY;
    for (const float x : {copy.left, copy.left + copy.width}) {
        for (const float y : {copy.top, copy.top + copy.height}) {
            // With y pointing down, a positive angle turns clockwise: at 90 degrees a corner 10 to
            // the right of the pivot moves to 10 below it.
            const float turnedX = pivotX + cosine * (x - pivotX) - sine * (y - pivotY);
            const float turnedY = pivotY + sine * (x - pivotX) + cosine * (y - pivotY);
            lowestX = std::min(lowestX, turnedX);
            highestX = std::max(highestX, turnedX);
            lowestY = std::min(lowestY, turnedY);
            highestY = std::max(highestY, turnedY);
        }
    }
    const int firstColumn = std::max(target.x, static_cast<int>(std::floor(lowestX)));
    const int endColumn = std::min(target.x + target.width, static_cast<int>(std::ceil(highestX)));
    const int firstRow = std::max(target.y, static_cast<int>(std::floor(lowestY)));
    const int endRow = std::min(target.y + target.height, static_cast<int>(std::ceil(highestY)));

    // Each pixel centre turned back into the unturned destination, then into source texels.
    const float perWidth = static_cast<float>(source.width) / copy.width;
    const float perHeight = static_cast<float>(source.height) / copy.height;
    const auto fixed = [](float texels) { return std::llround(static_cast<double>(texels) * one); };
    // One pixel to the right in the output, expressed in source texels. At 90 degrees and equal
    // scale, across stands still and down falls by one texel per column.
    const std::int64_t acrossStep = fixed(cosine * perWidth);
    const std::int64_t downStep = fixed(-sine * perHeight);
    const std::int64_t sourceWidth = static_cast<std::int64_t>(source.width) * one;
    const std::int64_t sourceHeight = static_cast<std::int64_t>(source.height) * one;
    // The AND of the four bytes is 255 only when each of them is.
    const bool isTinted = (copy.tint[0] & copy.tint[1] & copy.tint[2] & copy.tint[3]) != 255;
    const SourceTexels texels{
        .topRow = texture.Pixels().data() + (static_cast<std::size_t>(source.y + source.height - 1) *
                                                 static_cast<std::size_t>(texture.Width()) +
                                             static_cast<std::size_t>(source.x)) * 4,
        .rowStep = static_cast<std::ptrdiff_t>(texture.Width()) * 4,
        .width = source.width,
        .height = source.height};
    for (int row = firstRow; row < endRow; ++row) {
        const float fromPivotY = static_cast<float>(row) + 0.5f - pivotY;
        const float startX = static_cast<float>(firstColumn) + 0.5f - pivotX;
        // The inverse turn, with the sine signs swapped against the bounds above. Starting afresh
        // on each row keeps the rounding of the steps from building up over rows.
        std::int64_t across = fixed((pivotX + cosine * startX + sine * fromPivotY - copy.left) * perWidth);
        std::int64_t down = fixed((pivotY - sine * startX + cosine * fromPivotY - copy.top) * perHeight);
        // Only the columns whose centres may fall inside the source (a pixel of slack each side)
        // are visited; the check below stays exact.
        std::int64_t first = 0;
        std::int64_t end = endColumn - firstColumn;
        for (const auto& [start, step, limit] : {std::array<std::int64_t, 3>{across, acrossStep, sourceWidth},
                                                 std::array<std::int64_t, 3>{down, downStep, sourceHeight}}) {
            // The coordinate is constant along this row, so the row is wholly in or wholly out on
            // this axis; dividing by the step would also fail.
            if (step == 0) {
                if (start < 0 || start >= limit) end = 0;
                continue;
            }
            // Columns where the coordinate crosses 0 and the limit; a negative step swaps their
            // order, hence the min and max. Start -3.5, step 1 and limit 10 give 3 and 13, so
            // columns 2 to 14 are visited and 4 to 13 pass the exact check.
            const std::int64_t atZero = -start / step;
            const std::int64_t atLimit = (limit - start) / step;
            first = std::max(first, std::min(atZero, atLimit) - 1);
            end = std::min(end, std::max(atZero, atLimit) + 2);
        }
        if (first >= end) continue;
        // Jumps to the first visited column, keeping both positions in step with the pixel
        // pointer.
        across += first * acrossStep;
        down += first * downStep;
        std::uint8_t* pixel = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch +
                              static_cast<std::ptrdiff_t>(firstColumn + first) * 4;
        for (std::int64_t column = first; column < end; ++column, pixel += 4, across += acrossStep, down += downStep) {
            if (across < 0 || across >= sourceWidth || down < 0 || down >= sourceHeight) continue;
            // Mirroring maps 0..sourceWidth - 1 onto itself, so the sample stays within the range
            // Bilinear needs.
            const std::int64_t sampledAcross = copy.flipX ? sourceWidth - 1 - across : across;
            const std::int64_t sampledDown = copy.flipY ? sourceHeight - 1 - down : down;
            const std::uint32_t texel = Bilinear(texels, sampledAcross, sampledDown);
            if ((texel >> 24) != 0) BlendOver(pixel, texel, copy.tint, isTinted);
        }
    }
}

}  // namespace pelmora
