/*
 * Builds the pictures and positions that the render benchmarks draw. Sprite textures and
 * placements can be used on their own, or combined by the frame builder, which layers a gradient
 * background, sixty turned and scaled sprites and many small bars on a device and then captures
 * the result. All randomness comes from generators with fixed seeds created inside each call, so
 * repeated calls give the same values. The order of the random draws is therefore part of the
 * picture.
 */
#include "BenchScene.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pelmora::bench {

// `colourIndex` wraps after four, so 5 gives the second colour; it must not be negative, since the
// remainder would be too.
std::shared_ptr<Texture> MakeSpriteTexture(int colourIndex) {
    auto texture = std::make_shared<Texture>(spriteSide, spriteSide);
    auto pixels = texture->MutablePixels();
    const std::uint8_t colours[4][3] = {{240, 120, 160}, {120, 200, 250}, {250, 220, 90}, {150, 230, 140}};
    const auto& colour = colours[colourIndex % 4];
    const float radius = spriteSide / 2.0f;
    for (int y = 0; y < spriteSide; ++y) {
        for (int x = 0; x < spriteSide; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // Opaque up to 104 pixels from the centre, then fading to nothing at 128: a distance
            // of 116 gives 0.5, stored as 127.
            const float alpha = std::clamp((radius - distance) / 24.0f, 0.0f, 1.0f);
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * spriteSide + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(colour[0] * (0.7f + 0.3f * y / spriteSide));
            pixel[1] = colour[1];
            pixel[2] = static_cast<std::uint8_t>(colour[2] * (0.7f + 0.3f * x / spriteSide));
            pixel[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    return texture;
}

std::vector<SpritePlacement> SpreadPlacements(int count) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> across(0.0f, screenWidth);
    std::uniform_real_distribution<float> down(0.0f, screenHeight);
    std::vector<SpritePlacement> placements;
    for (int i = 0; i < count; ++i) {
        // Whole pixels, so both sides of a comparison draw exactly the same blits.
        placements.push_back({.centerX = std::round(across(random)), .centerY = std::round(down(random)),
                              .width = spriteSide, .height = spriteSide});
    }
    return placements;
}

Texture MakeGameLikeFrame(RenderDevice& device) {
    auto background = std::make_shared<Texture>(screenWidth, screenHeight);
    auto pixels = background->MutablePixels();
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * screenWidth + x) * 4];
            // Integer arithmetic, so the multiplication has to come before the division; `y /
            // screenHeight` alone would be 0 on every row. Red runs from 180 to 239.
            pixel[0] = static_cast<std::uint8_t>(180 + 60 * y / screenHeight);
            pixel[1] = static_cast<std::uint8_t>(140 + 80 * x / screenWidth);
            pixel[2] = static_cast<std::uint8_t>(200 - 50 * y / screenHeight);
            pixel[3] = 255;
        }
    }
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 4; ++i) textures.push_back(MakeSpriteTexture(i));
    device.BeginFrame({0, 0, 0, 1});
    device.DrawTexture(background, {0, 0, screenWidth, screenHeight});
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int index = 0;
    // Taken by value because the loop changes the size, rotation and tint of its own copy.
    for (SpritePlacement placement : SpreadPlacements(60)) {
        // Between 0.3 and 1.5, so sprites are about 77 to 384 pixels wide, around an unchanged
        // centre.
        const float scale = 0.3f + unit(random) * 1.2f;
        placement.width *= scale;
        placement.height *= scale;
        placement.rotationDegrees = unit(random) * 360.0f;
        placement.tint = {1, 1, 1, 0.6f + 0.4f * unit(random)};
        Sprite sprite;
        sprite.texture = textures[static_cast<std::size_t>(index++ % 4)];
        sprite.rect = {0, 0, spriteSide, spriteSide};
        device.DrawSprite(sprite, placement);
    }
    // Small high-contrast marks, like text and outlines.
    for (int i = 0; i < 400; ++i) {
        // Braces evaluate left to right, which fixes which random number becomes x, y and width.
        device.FillRect({unit(random) * screenWidth, unit(random) * screenHeight, 3 + unit(random) * 20, 3},
                        {0.1f, 0.1f, 0.2f, 1});
    }
    return device.CaptureScreen();
}

}  // namespace pelmora::bench
