/*
 * Finds the uniform scale and centred area that make one size fit inside another or cover it, and
 * maps points between the two spaces. Fitting takes the smaller of the width and height ratios,
 * covering the larger.
 */
#include "engine/ui/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace pelmora {
namespace {

// Keeps the divisions below from meeting a zero size.
PixelSize AtLeastOnePixel(PixelSize size) { return {std::max(size.width, 1), std::max(size.height, 1)}; }

}  // namespace

Letterbox Letterbox::Fit(PixelSize scene, PixelSize output) {
    scene = AtLeastOnePixel(scene);
    output = AtLeastOnePixel(output);
    const float outputWidth = static_cast<float>(output.width);
    const float outputHeight = static_cast<float>(output.height);
    Letterbox box;
    // A 1080 x 1920 scene on a 1080 x 2400 output gets min(1, 1.25) = 1, leaving bars of 240 above
    // and below.
    box.scale = std::min(outputWidth / static_cast<float>(scene.width), outputHeight / static_cast<float>(scene.height));
    // Whole pixels, so the scene's edges stay sharp and the bars on both sides match.
    box.area.width = std::min(outputWidth, std::round(static_cast<float>(scene.width) * box.scale));
    box.area.height = std::min(outputHeight, std::round(static_cast<float>(scene.height) * box.scale));
    // When the leftover is odd, the extra pixel goes to the right or top bar.
    box.area.x = std::floor((outputWidth - box.area.width) * 0.5f);
    box.area.y = std::floor((outputHeight - box.area.height) * 0.5f);
    return box;
}

// Points on the bars are not clamped: they come out negative or beyond the scene's size.
Vector2 Letterbox::OutputToScene(Vector2 outputPoint) const {
    return {(outputPoint.x - area.x) / scale, (outputPoint.y - area.y) / scale};
}

Vector2 Letterbox::SceneToOutput(Vector2 scenePoint) const {
    return {area.x + scenePoint.x * scale, area.y + scenePoint.y * scale};
}

Rect Letterbox::AreaToOutput(const Rect& sceneArea) const {
    const Vector2 corner = SceneToOutput(sceneArea.Min());
    return {corner.x, corner.y, sceneArea.width * scale, sceneArea.height * scale};
}

Rect CoverArea(PixelSize picture, PixelSize output) {
    picture = AtLeastOnePixel(picture);
    output = AtLeastOnePixel(output);
    // A 100 x 100 picture on a 200 x 400 output gets scale 4 and x = -100, so the sides are cut.
    const float scale = std::max(static_cast<float>(output.width) / static_cast<float>(picture.width),
                                 static_cast<float>(output.height) / static_cast<float>(picture.height));
    const float width = static_cast<float>(picture.width) * scale;
    const float height = static_cast<float>(picture.height) * scale;
    return {(static_cast<float>(output.width) - width) * 0.5f, (static_cast<float>(output.height) - height) * 0.5f,
            width, height};
}

}  // namespace pelmora
