#pragma once
// What a drawable component draws with: the render device seen through the main camera, so
// components hand over world corners and the painter turns them into device pixels. One painter
// serves one frame.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Sprite.h"
#include "engine/text/TextRasterizer.h"

namespace pelmora {

class Camera;

struct PlacedText {
    std::shared_ptr<Texture> glyphs;
    ScreenRect destination;
};

class ScenePainter {
public:
    // `camera` may be null: a default camera (10 units tall, centred on the origin) is assumed.
    // `text` may be null: text then draws nothing.
    ScenePainter(RenderDevice& device, const Camera* camera, TextRasterizer* text);

    // The sprite stretched over world corners (bottom-left, top-left, top-right, bottom-right):
    // one straight copy when they form a rectangle on screen (turned or mirrored), a quad
    // otherwise. Fill cuts from the sprite's left edge.
    void DrawSprite(const Sprite& sprite, const std::array<Vector3, 4>& corners, const Color& tint,
                    float fillAmount = 1.0f, bool flipX = false, bool flipY = false);
    // Nine-slice over the screen bounds of the corners (frames are not turned).
    void DrawNineSlice(const Sprite& sprite, const std::array<Vector3, 4>& corners, const Color& tint);
    void DrawTexture(const std::shared_ptr<Texture>& texture, const std::array<Vector3, 4>& corners, const Color& tint);
    void FillQuad(const std::array<Vector3, 4>& corners, const Color& color);
    // Where text laid out in the corners' screen bounds lands: its cached glyphs and their device
    // rectangle; nullopt when there is nothing to draw (no rasterizer, blank text).
    std::optional<PlacedText> PlaceText(const std::string& text, int pixelSize, TextAlignment alignment,
                                        float verticalFraction, bool wrap, const std::array<Vector3, 4>& corners);
    void DrawText(const PlacedText& text, const Color& tint);

    // Clip in screen pixels with the origin bottom-left (the convention of game-facing code).
    void PushClip(float x, float y, float width, float height);
    void PopClip();

    // Output pixels per world unit, to rasterise text at the size it shows.
    float PixelsPerWorldUnit() const;
    RenderDevice& Device() { return device; }

private:
    ScreenPoint ToDevice(Vector3 world) const;

    RenderDevice& device;
    const Camera* camera;
    TextRasterizer* text;
};

}  // namespace pelmora
