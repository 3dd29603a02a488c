/*
 * Projects world corners into device pixels and hands the results to the render device. Corners
 * first pass through ToDevice, which applies the camera and flips y, since WorldToScreen counts up
 * from the bottom and the device counts down from the top. Sprites keep their turn and mirroring,
 * while nine-slices, fills and text layout use the upright bounds of the corners. Text takes two
 * steps: PlaceText rasterizes and positions it, then DrawText draws what PlaceText returned.
 */
#include "engine/render/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasWalker.h"

namespace pelmora {
namespace {

// Half a pixel of slack: corners of a turned rectangle are not exactly orthogonal in floats.
constexpr float rectangleTolerance = 0.5f;

float Length(float x, float y) { return std::hypot(x, y); }

// Starts from the first point rather than from zero, so the box stays tight wherever the points
// lie. Turned corners give a box larger than the shape: a 10 x 10 square turned by 45 degrees
// yields about 14.1 x 14.1.
ScreenRect Bounds(const std::array<ScreenPoint, 4>& points) {
    float left = points[0].x;
    float right = points[0].x;
    float top = points[0].y;
    float bottom = points[0].y;
    for (const ScreenPoint& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

ScenePainter::ScenePainter(RenderDevice& renderDevice, const Camera* viewCamera, TextRasterizer* textRasterizer)
    : device(renderDevice), camera(viewCamera), text(textRasterizer) {}

// On an output 720 pixels high, a screen y of 700 becomes a device y of 20.
ScreenPoint ScenePainter::ToDevice(Vector3 world) const {
    const Vector3 screen = CanvasWalker::WorldToScreen(camera, world);
    return {screen.x, static_cast<float>(device.OutputHeight()) - screen.y};
}

// Without a camera, 10 world units span the output height, so 720 pixels give 72 per unit. The 10
// has to match the default view promised in the header.
float ScenePainter::PixelsPerWorldUnit() const {
    return camera ? camera->PixelsPerWorldUnit() : static_cast<float>(device.OutputHeight()) / 10.0f;
}

// Recovers centre, size and angle from the projected corners, because the device's sprite call
// takes those rather than points.
void ScenePainter::DrawSprite(const Sprite& sprite, const std::array<Vector3, 4>& corners, const Color& tint,
                              float fillAmount, bool flipX, bool flipY) {
    const ScreenPoint bottomLeft = ToDevice(corners[0]);
    const ScreenPoint topLeft = ToDevice(corners[1]);
    const ScreenPoint topRight = ToDevice(corners[2]);
    const ScreenPoint bottomRight = ToDevice(corners[3]);
    const float acrossX = bottomRight.x - bottomLeft.x;
    const float acrossY = bottomRight.y - bottomLeft.y;
    const float upX = topLeft.x - bottomLeft.x;
    const float upY = topLeft.y - bottomLeft.y;
    const float width = Length(acrossX, acrossY);
    const float height = Length(upX, upY);
    // The first two tests check that the fourth corner closes a parallelogram, the third that its
    // sides meet at a right angle. The dot product grows with the side lengths, so its limit does
    // too: for 100 x 20 it is 50, which lets the short side lean by half a pixel.
    const bool isRectangle =
        std::abs(bottomLeft.x + acrossX + upX - topRight.x) < rectangleTolerance &&
        std::abs(bottomLeft.y + acrossY + upY - topRight.y) < rectangleTolerance &&
        std::abs(acrossX * upX + acrossY * upY) < rectangleTolerance * std::max(1.0f, std::max(width, height));
    if (!isRectangle) {
        // The quad lists its corners walking round from bottom-left to bottom-right, not in the
        // incoming order. Any mirroring is already in the points, so the flips pass through
        // unchanged.
        device.DrawSpriteQuad(sprite, {.corners = {bottomLeft, bottomRight, topRight, topLeft},
                                       .tint = tint, .flipX = flipX, .flipY = flipY, .fillAmount = fillAmount});
        return;
    }
    // On the device y points down, so an unmirrored rectangle turns clockwise from across to up.
    const bool isMirrored = acrossX * upY - acrossY * upX > 0.0f;
    // Mirrored corners have their across edge reversed; turning it back gives the angle without
    // the mirroring. For across (-100, 0) and up (0, -50) the cross product is 5000, so right
    // becomes (100, 0) and the angle is 0 instead of 180.
    const float rightX = isMirrored ? -acrossX : acrossX;
    const float rightY = isMirrored ? -acrossY : acrossY;
    // Negating y makes counterclockwise on screen positive: an edge running straight up, (0,
    // -100), gives 90 degrees.
    const auto degrees = static_cast<float>(std::atan2(-rightY, rightX) * 180.0 / std::numbers::pi);
    // The middle of a diagonal is the centre at any turn. A requested flip and a mirroring in the
    // corners cancel out, hence the inequality for flipX.
    device.DrawSprite(sprite, {.centerX = (bottomLeft.x + topRight.x) * 0.5f,
                               .centerY = (bottomLeft.y + topRight.y) * 0.5f,
                               .width = width,
                               .height = height,
                               .rotationDegrees = degrees,
                               .tint = tint,
                               .flipX = flipX != isMirrored,
                               .flipY = flipY,
                               .fillAmount = fillAmount});
}

void ScenePainter::DrawNineSlice(const Sprite& sprite, const std::array<Vector3, 4>& corners, const Color& tint) {
    device.DrawNineSlice(sprite, Bounds({ToDevice(corners[0]), ToDevice(corners[1]), ToDevice(corners[2]), ToDevice(corners[3])}),
                         tint);
}

void ScenePainter::DrawTexture(const std::shared_ptr<Texture>& texture, const std::array<Vector3, 4>& corners,
                               const Color& tint) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
    // A temporary sprite over the full texture lets DrawSprite handle turns and mirroring here
    // too.
    Sprite whole;
    whole.texture = texture;
    whole.rect = {0, 0, texture->Width(), texture->Height()};
    DrawSprite(whole, corners, tint);
}

// Fills the upright bounds, so a turned quad covers more than its corners enclose.
void ScenePainter::FillQuad(const std::array<Vector3, 4>& corners, const Color& color) {
    device.FillRect(Bounds({ToDevice(corners[0]), ToDevice(corners[1]), ToDevice(corners[2]), ToDevice(corners[3])}), color);
}

std::optional<PlacedText> ScenePainter::PlaceText(const std::string& content, int pixelSize, TextAlignment alignment,
                                                  float verticalFraction, bool wrap, const std::array<Vector3, 4>& corners) {
    if (!text) return std::nullopt;
    const ScreenRect area = Bounds({ToDevice(corners[0]), ToDevice(corners[1]), ToDevice(corners[2]), ToDevice(corners[3])});
    // A wrap width of 0 stands for no wrapping, so an area narrower than one pixel is raised to 1
    // to keep wrapping on.
    const TextStyle style{.pixelSize = pixelSize,
                          .wrapWidth = wrap ? std::max(1, static_cast<int>(area.width)) : 0,
                          .alignment = alignment};
    RasterizedText rasterized = text->Rasterize(content, style);
    if (!rasterized.glyphs || rasterized.glyphs->Width() <= 0 || rasterized.glyphs->Height() <= 0) return std::nullopt;
    // Alignment works on the layout box; the glyph picture can differ in size, and its offset from
    // the box is added at the end.
    const auto boxWidth = static_cast<float>(rasterized.boxWidth);
    const auto boxHeight = static_cast<float>(rasterized.boxHeight);
    float left = area.x;
    if (alignment == TextAlignment::Center) left += (area.width - boxWidth) * 0.5f;
    if (alignment == TextAlignment::Right) left += area.width - boxWidth;
    // A fraction of 1 puts the box at the top and 0 at the bottom: a box 40 high in an area of 100
    // starts at 0 for 1, at 30 for 0.5 and at 60 for 0.
    const float top = area.y + (area.height - boxHeight) * (1.0f - verticalFraction);
    // The box lands on whole pixels, which keeps the glyphs crisp.
    const ScreenRect destination{std::round(left) + static_cast<float>(rasterized.left),
                                 std::round(top) + static_cast<float>(rasterized.top),
                                 static_cast<float>(rasterized.glyphs->Width()),
                                 static_cast<float>(rasterized.glyphs->Height())};
    // The glyphs are moved out only after their size has been read for the rectangle.
    return PlacedText{std::move(rasterized.glyphs), destination};
}

void ScenePainter::DrawText(const PlacedText& placed, const Color& tint) { device.DrawTexture(placed.glyphs, placed.destination, tint); }

void ScenePainter::PushClip(float x, float y, float width, float height) {
    // The clip's top edge becomes its device y: on 720 pixels, y 100 with height 50 starts at 570.
    device.PushClip({x, static_cast<float>(device.OutputHeight()) - (y + height), width, height});
}

void ScenePainter::PopClip() { device.PopClip(); }

}  // namespace pelmora
