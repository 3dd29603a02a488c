#include "scenes/spa/FinishedFace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {
namespace {

// A bilinear sample in premultiplied floats (0..1), clamped to the area's edge pixels.
std::array<float, 4> Sample(const Texture& source, const PixelRect& area, float x, float y) {
    const float left = std::clamp(x - 0.5f, static_cast<float>(area.x), static_cast<float>(area.x + area.width - 1));
    const float bottom = std::clamp(y - 0.5f, static_cast<float>(area.y), static_cast<float>(area.y + area.height - 1));
    const int x0 = static_cast<int>(left), y0 = static_cast<int>(bottom);
    const int x1 = std::min(x0 + 1, area.x + area.width - 1), y1 = std::min(y0 + 1, area.y + area.height - 1);
    const float fx = left - static_cast<float>(x0), fy = bottom - static_cast<float>(y0);
    const auto pixels = source.Pixels();
    std::array<float, 4> sum{0, 0, 0, 0};
    const auto add = [&](int px, int py, float weight) {
        const std::uint8_t* pixel = pixels.data() + (static_cast<std::size_t>(py) * source.Width() + px) * 4;
        const float alpha = pixel[3] / 255.0f * weight;
        for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] / 255.0f * alpha;
        sum[3] += alpha;
    };
    add(x0, y0, (1 - fx) * (1 - fy));
    add(x1, y0, fx * (1 - fy));
    add(x0, y1, (1 - fx) * fy);
    add(x1, y1, fx * fy);
    return sum;
}

bool IsInside(const Texture& texture, const PixelRect& area) {
    return !area.IsEmpty() && area.x >= 0 && area.y >= 0 && area.x + area.width <= texture.Width() &&
           area.y + area.height <= texture.Height();
}

}  // namespace

void FinishedFace::DrawQuad(Texture& target, const Texture& source, const PixelRect& area,
                            const std::array<Vector2, 4>& corners, const std::array<float, 4>& tint) {
    if (!IsInside(source, area) || target.Width() == 0) return;
    const Vector2 origin = corners[0];
    const Vector2 across{corners[3].x - origin.x, corners[3].y - origin.y};
    const Vector2 up{corners[1].x - origin.x, corners[1].y - origin.y};
    const float determinant = across.x * up.y - across.y * up.x;
    if (std::abs(determinant) < 1e-6f) return;
    float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
    for (const Vector2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    const int firstX = std::max(0, static_cast<int>(std::floor(minX))), lastX = std::min(target.Width() - 1, static_cast<int>(std::ceil(maxX)));
    const int firstY = std::max(0, static_cast<int>(std::floor(minY))), lastY = std::min(target.Height() - 1, static_cast<int>(std::ceil(maxY)));
    if (firstX > lastX || firstY > lastY) return;
    std::uint8_t* pixels = target.MutablePixels().data();
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            // Where the pixel's centre lies in the picture, 0..1 across and up.
            const float dx = static_cast<float>(x) + 0.5f - origin.x, dy = static_cast<float>(y) + 0.5f - origin.y;
            const float u = (dx * up.y - dy * up.x) / determinant;
            const float v = (across.x * dy - across.y * dx) / determinant;
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            std::array<float, 4> colour = Sample(source, area, static_cast<float>(area.x) + u * static_cast<float>(area.width),
                                                 static_cast<float>(area.y) + v * static_cast<float>(area.height));
            for (int channel = 0; channel < 4; ++channel) colour[channel] *= tint[3] * (channel < 3 ? tint[channel] : 1.0f);
            if (colour[3] <= 0.0f) continue;
            std::uint8_t* destination = pixels + (static_cast<std::size_t>(y) * target.Width() + x) * 4;
            const float below = destination[3] / 255.0f * (1.0f - colour[3]);
            const float alpha = colour[3] + below;
            for (int channel = 0; channel < 3; ++channel) {
                const float mixed = (colour[channel] + destination[channel] / 255.0f * below) / alpha;
                destination[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
            }
            destination[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    target.MarkAllDirty();
}

Texture FinishedFace::Compose(const SceneObject& holder, const std::vector<const SceneObject*>& layers) {
    Texture picture(size, size);
    const Transform& canvas = holder.GetTransform();
    const auto* holderRect = holder.GetComponent<RectTransform>();
    const Rect bounds = holderRect ? holderRect->GetRect() : Rect{-size / 2.0f, -size / 2.0f, size, size};
    // Canvas pixels from the rectangle's bottom-left, y up, as the picture stores them.
    const auto onCanvas = [&](const Vector3& world) {
        const Vector3 local = canvas.InverseTransformPoint(world);
        return Vector2{(local.x - bounds.x) * size / bounds.width, (local.y - bounds.y) * size / bounds.height};
    };
    for (const SceneObject* layer : layers) {
        if (layer == nullptr) continue;
        for (const Graphic* graphic : layer->GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            const auto* rectangle = graphic->GetSceneObject().GetComponent<RectTransform>();
            if (!rectangle) continue;
            const Texture* source = nullptr;
            PixelRect area;
            if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->sprite && image->sprite->texture) {
                source = image->sprite->texture.get();
                area = image->sprite->rect;
            } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic); raw && raw->texture) {
                source = raw->texture.get();
                area = {0, 0, source->Width(), source->Height()};
            }
            if (!source) continue;
            const std::array<Vector3, 4> world = rectangle->GetWorldCorners();
            const std::array<Vector2, 4> corners{onCanvas(world[0]), onCanvas(world[1]), onCanvas(world[2]), onCanvas(world[3])};
            const Color& colour = graphic->color;
            DrawQuad(picture, *source, area, corners, {colour.r, colour.g, colour.b, colour.a});
        }
    }
    return picture;
}

}  // namespace pelmora
