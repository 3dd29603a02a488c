#pragma once
// What the render benchmarks draw: soft 256 x 256 sprites spread over a portrait screen, and a
// frame that compresses like a game screen (gradients, shapes, text-like detail).

#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace pelmora::bench {

constexpr int screenWidth = 1080;
constexpr int screenHeight = 1920;
constexpr int spriteSide = 256;

// A disc with a soft alpha edge in one of a few colours.
std::shared_ptr<Texture> MakeSpriteTexture(int colourIndex);
// Deterministic destinations spread over the screen.
std::vector<SpritePlacement> SpreadPlacements(int count);
// A drawn and captured frame of the game's kind.
Texture MakeGameLikeFrame(RenderDevice& device);

}  // namespace pelmora::bench
