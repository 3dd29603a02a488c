#include "salons/spa/TanShade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/paint/PaintSurface.h"

namespace pelmora {
namespace {

bool IsMaskOpen(const std::uint8_t* pixel) { return pixel[3] > 0 && (pixel[0] > 0 || pixel[1] > 0 || pixel[2] > 0); }

}  // namespace

std::array<float, 3> TanShade::TintOf(const PaintColor& cream) {
    const float channels[3] = {cream.red, cream.green, cream.blue};
    std::array<float, 3> result{};
    for (int channel = 0; channel < 3; ++channel) {
        const float wanted = std::clamp(channels[channel], 0.0f, 1.0f) * 255.0f;
        result[static_cast<std::size_t>(channel)] = std::min(1.0f, wanted / static_cast<float>(referenceSkin[static_cast<std::size_t>(channel)]));
    }
    return result;
}

std::array<std::uint8_t, 4> TanShade::Shade(const std::uint8_t* facePixel, int canvasAlpha, int edge,
                                            const std::array<float, 3>& tint) {
    // Drawn over the face with alpha s, the face darkened by t gives F * (1 - s + s * t).
    const int strength = (canvasAlpha * edge + 127) / 255;
    const int alpha = (strength * facePixel[3] + 127) / 255;
    std::array<std::uint8_t, 4> pixel{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(std::lround(facePixel[channel] * tint[channel]));
    }
    pixel[3] = static_cast<std::uint8_t>(alpha);
    return pixel;
}

std::vector<std::uint8_t> TanShade::EdgeFade(const Texture& mask) {
    const int width = mask.Width(), height = mask.Height();
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Chamfer distance (3 straight, 4 diagonal) to the nearest closed pixel, two passes.
    constexpr int far = 1 << 28;
    std::vector<int> distance(count);
    const auto pixels = mask.Pixels();
    for (std::size_t index = 0; index < count; ++index) distance[index] = IsMaskOpen(pixels.data() + index * 4) ? far : 0;
    const auto at = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return distance[static_cast<std::size_t>(y) * width + x];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int& here = distance[static_cast<std::size_t>(y) * width + x];
            here = std::min({here, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            int& here = distance[static_cast<std::size_t>(y) * width + x];
            here = std::min({here, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
        }
    }
    std::vector<std::uint8_t> edges(count);
    for (std::size_t index = 0; index < count; ++index) {
        const double along = std::clamp(distance[index] / (3.0 * edgeFade), 0.0, 1.0);
        edges[index] = static_cast<std::uint8_t>(std::lround(along * along * (3.0 - 2.0 * along) * 255.0));
    }
    return edges;
}

void TanShade::Start() {
    if (!GetComponent<PaintSurface>()) Log::Error("tan shade on " + GetSceneObject().Path() + " has no painting surface beside it");
}

// Once the layer has its first drawing texture, whoever's Start gave it.
bool TanShade::IsReady() {
    if (!edges.empty()) return true;
    PaintSurface* surface = GetComponent<PaintSurface>();
    if (!surface || surface->Width() == 0 || failed) return false;
    tint = TintOf(color);
    const int width = surface->Width(), height = surface->Height();
    const bool fits = face && mask && face->Width() == width && face->Height() == height && mask->Width() == width &&
                      mask->Height() == height;
    if (!fits) {
        Log::Error("tan shade on " + GetSceneObject().Path() + ": the face picture and mask must be the canvas's size");
        failed = true;
        return false;
    }
    edges = EdgeFade(*mask);
    *shown = Texture(width, height);
    Refresh({0, 0, width, height});
    return true;
}

void TanShade::Update() {
    if (!IsReady()) return;
    PaintSurface* surface = GetComponent<PaintSurface>();
    const std::shared_ptr<Texture> canvasTexture = surface ? surface->CanvasTexture() : nullptr;
    if (!canvasTexture) return;
    Texture& canvas = *canvasTexture;
    if (canvas.Id() == seenCanvas && canvas.Revision() == seenRevision) return;
    const bool isSameCanvas = canvas.Id() == seenCanvas;
    const PixelRect changed = canvas.TakeDirty();
    Refresh(isSameCanvas ? changed : PixelRect{0, 0, canvas.Width(), canvas.Height()});
}

void TanShade::Refresh(const PixelRect& area) {
    PaintSurface* surface = GetComponent<PaintSurface>();
    const std::shared_ptr<Texture> canvasTexture = surface ? surface->CanvasTexture() : nullptr;
    if (!canvasTexture || !shown || shown->Width() != surface->Width() || shown->Height() != surface->Height()) return;
    const Texture& canvas = *canvasTexture;
    seenCanvas = canvas.Id();
    seenRevision = canvas.Revision();
    const int width = canvas.Width();
    const int left = std::max(area.x, 0), right = std::min(area.x + area.width, width);
    const int bottom = std::max(area.y, 0), top = std::min(area.y + area.height, canvas.Height());
    if (left >= right || bottom >= top) return;
    const std::uint8_t* canvasPixels = canvas.Pixels().data();
    const std::uint8_t* facePixels = face->Pixels().data();
    std::uint8_t* shownPixels = shown->MutablePixels().data();
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            const std::array<std::uint8_t, 4> pixel = Shade(facePixels + index * 4, canvasPixels[index * 4 + 3], edges[index], tint);
            std::copy(pixel.begin(), pixel.end(), shownPixels + index * 4);
        }
    }
    shown->MarkDirty({left, bottom, right - left, top - bottom});
}

}  // namespace pelmora
