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

namespace {

// One box blur of a plane along rows (step 1) or columns (step width), what lies outside
// counting as nothing.
void BoxBlur(std::vector<int>& plane, int width, int height, bool alongRows, int radius) {
    const int lines = alongRows ? height : width, length = alongRows ? width : height;
    const std::size_t step = alongRows ? 1 : static_cast<std::size_t>(width);
    std::vector<int> line(static_cast<std::size_t>(length));
    const int span = 2 * radius + 1;
    for (int index = 0; index < lines; ++index) {
        const std::size_t first = alongRows ? static_cast<std::size_t>(index) * width : static_cast<std::size_t>(index);
        for (int at = 0; at < length; ++at) line[static_cast<std::size_t>(at)] = plane[first + at * step];
        int sum = 0;
        for (int at = 0; at < std::min(radius, length); ++at) sum += line[static_cast<std::size_t>(at)];
        for (int at = 0; at < length; ++at) {
            if (at + radius < length) sum += line[static_cast<std::size_t>(at + radius)];
            if (at - radius - 1 >= 0) sum -= line[static_cast<std::size_t>(at - radius - 1)];
            plane[first + at * step] = sum / span;
        }
    }
}

}  // namespace

std::vector<std::uint8_t> TanShade::Spread(const Texture& canvas) {
    const int width = canvas.Width(), height = canvas.Height();
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<int> plane(count);
    const auto pixels = canvas.Pixels();
    int thickest = 0;
    for (std::size_t index = 0; index < count; ++index) {
        plane[index] = pixels[index * 4 + 3];
        thickest = std::max(thickest, plane[index]);
    }
    for (const bool alongRows : {true, true, false, false}) BoxBlur(plane, width, height, alongRows, spreadRadius);
    std::vector<std::uint8_t> spread(count);
    for (std::size_t index = 0; index < count; ++index) {
        spread[index] = static_cast<std::uint8_t>(std::min(thickest, plane[index] * spreadGainPercent / 100));
    }
    return spread;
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
    Refresh();
    return true;
}

void TanShade::Update() {
    if (!IsReady()) return;
    PaintSurface* surface = GetComponent<PaintSurface>();
    const std::shared_ptr<Texture> canvasTexture = surface ? surface->CanvasTexture() : nullptr;
    if (!canvasTexture) return;
    Texture& canvas = *canvasTexture;
    if (canvas.Id() == seenCanvas && canvas.Revision() == seenRevision) return;
    Refresh();
}

// The whole layer: a stroke's spread reaches past what the stroke itself changed.
void TanShade::Refresh() {
    PaintSurface* surface = GetComponent<PaintSurface>();
    const std::shared_ptr<Texture> canvasTexture = surface ? surface->CanvasTexture() : nullptr;
    if (!canvasTexture || !shown || shown->Width() != surface->Width() || shown->Height() != surface->Height()) return;
    const Texture& canvas = *canvasTexture;
    seenCanvas = canvas.Id();
    seenRevision = canvas.Revision();
    const std::size_t count = static_cast<std::size_t>(canvas.Width()) * canvas.Height();
    const std::vector<std::uint8_t> spread = Spread(canvas);
    const std::uint8_t* facePixels = face->Pixels().data();
    std::uint8_t* shownPixels = shown->MutablePixels().data();
    for (std::size_t index = 0; index < count; ++index) {
        const std::array<std::uint8_t, 4> pixel = Shade(facePixels + index * 4, spread[index], edges[index], tint);
        std::copy(pixel.begin(), pixel.end(), shownPixels + index * 4);
    }
    shown->MarkAllDirty();
}

}  // namespace pelmora
