#include "bench/game/DrawProbe.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/ui/ScreenArea.h"
#include "bench/game/FrameTimer.h"
#include "engine/core/Engine.h"
#include "engine/render/RotatedBlit.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "rules/PictureWriter.h"

namespace pelmora {
namespace {

// The shared pointer keeps the texture alive while the list is replayed, a text's glyph texture
// included.
struct SpriteCopy {
    std::shared_ptr<Texture> texture;
    // Storage coordinates (y from the bottom), as the sprite holds them.
    PixelRect pixels{};
    SDL_FRect destination{};
    // Clockwise on the device, about the destination's centre; turned or mirrored copies go
    // through SDL_RenderCopyExF, as the frame draws them so too.
    double degrees = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Screen rectangles count y up from the bottom, the device counts down from the top. On an output
// 1920 high, a rectangle at y 100 with height 50 gets its top edge at 1920 - 100 - 50 = 1770.
SDL_FRect DeviceRect(const Rect& screen, int outputHeight) {
    return {screen.x, static_cast<float>(outputHeight) - screen.y - screen.height, screen.width, screen.height};
}

// Places a world sprite by its upright screen area, with no turn or mirroring kept. An object
// without a texture or an area adds nothing.
void AddCopy(std::vector<SpriteCopy>& copies, const std::shared_ptr<Texture>& texture, const PixelRect& source,
             const SceneObject& object, int outputHeight) {
    const std::optional<Rect> area = ScreenArea::Of(object);
    if (!texture || !area) return;
    copies.push_back({texture, source, DeviceRect(*area, outputHeight)});
}

// SDL's textures hold rows top-down.
SDL_Rect SdlSource(const SpriteCopy& copy) {
    // A sprite 64 high at storage y 0 in a texture 256 high starts at row 256 - 0 - 64 = 192.
    return {copy.pixels.x, copy.texture->Height() - copy.pixels.y - copy.pixels.height, copy.pixels.width, copy.pixels.height};
}

bool IsTurned(const SpriteCopy& copy) { return copy.degrees != 0.0 || copy.flip != SDL_FLIP_NONE; }

// Our own one-pass turned copy, straight onto the headless surface.
void BlitTurned(SDL_Renderer* native, SDL_Surface& surface, const SpriteCopy& copy) {
    // SDL queues its draws. The copies before this one must reach the surface before its pixels
    // are written directly, or they would land on top later and break the drawing order.
    SDL_RenderFlush(native);
    RotatedBlit::Draw(*copy.texture,
                      {.source = copy.pixels,
                       .left = copy.destination.x,
                       .top = copy.destination.y,
                       .width = copy.destination.w,
                       .height = copy.destination.h,
                       .clockwiseDegrees = static_cast<float>(copy.degrees),
                       .centerX = copy.destination.w / 2.0f,
                       .centerY = copy.destination.h / 2.0f,
                       .flipX = copy.flip == SDL_FLIP_HORIZONTAL},
                      {.pixels = static_cast<std::uint8_t*>(surface.pixels),
                       .pitch = surface.pitch,
                       .x = 0,
                       .y = 0,
                       .width = surface.w,
                       .height = surface.h});
}

// A canvas graphic as the frame places it: its own size and turn, not the upright box around it.
void AddGraphicCopy(std::vector<SpriteCopy>& copies, const std::shared_ptr<Texture>& texture, const PixelRect& source,
                    const Graphic& graphic, int outputHeight) {
    const RectTransform* rectangle = graphic.GetRectTransform();
    if (!texture || !rectangle) return;
    // Bottom-left, top-left, top-right, bottom-right, in screen points (y up).
    std::array<Vector2, 4> corners;
    const std::array<Vector3, 4> world = rectangle->GetWorldCorners();
    for (std::size_t index = 0; index < 4; ++index) corners[index] = CanvasWalker::WorldToScreen(Camera::Main(), world[index]).XY();
    // The lengths of these two edges give the graphic's drawn size, whatever its turn.
    const Vector2 across = corners[2] - corners[1];
    const Vector2 up = corners[1] - corners[0];
    const float width = std::sqrt(across.x * across.x + across.y * across.y);
    const float height = std::sqrt(up.x * up.x + up.y * up.y);
    const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // The cross product of the two edges is positive for an unmirrored graphic: across (100, 0)
    // and up (0, 50) give 5000. Mirrored sideways, across is (-100, 0) and the result is -5000.
    const bool isMirrored = across.x * up.y - across.y * up.x < 0.0f;
    // The mirroring is taken out before the angle is measured, or a sideways mirror would also
    // count as a half turn. An upside-down graphic comes out as a horizontal flip plus 180
    // degrees, which looks the same, so no vertical flip is needed.
    const Vector2 reading = isMirrored ? across * -1.0f : across;
    // atan2 counts counter-clockwise with y up, while SDL turns clockwise, hence the minus: a
    // graphic leaning 30 degrees counter-clockwise gets -30.
    const double degrees = -std::atan2(reading.y, reading.x) * 180.0 / 3.14159265358979323846;
    const SDL_FRect destination{centre.x - width / 2.0f, static_cast<float>(outputHeight) - centre.y - height / 2.0f,
                                width, height};
    // IsTurned compares with exactly zero, so rounding noise in the corners is snapped away here.
    // Otherwise upright graphics would take the rotation path and raise the floor.
    copies.push_back({texture, source, destination, std::abs(degrees) < 0.01 ? 0.0 : degrees,
                      isMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
}

// What the frame draws from textures, in drawing order: world sprites, then every canvas's
// images, raw images and shown text (its cached glyph texture where the frame puts it).
// Particles are left out, so the floor is if anything low.
std::vector<SpriteCopy> FrameSprites(Engine& engine, ScenePainter& painter, int outputHeight) {
    std::vector<SpriteCopy> copies;
    for (SpriteRenderer* sprite : engine.FindComponentsOfType<SpriteRenderer>()) {
        if (!sprite->IsEnabled() || !sprite->sprite) continue;
        AddCopy(copies, sprite->sprite->texture, sprite->sprite->rect, sprite->GetSceneObject(), outputHeight);
    }
    CanvasWalker::ForEachGraphic(engine, Camera::Main(), [&](Graphic& graphic, const GraphicContext& context) {
        if (auto* text = dynamic_cast<Text*>(&graphic)) {
            // Fully transparent text, the canvas's own alpha counted in, adds no copy.
            if (text->EffectiveColor({1.0f, 1.0f, 1.0f, context.alpha}).a <= 0.0f) return;
            if (const std::optional<PlacedText> placed = text->Place(painter)) {
                const ScreenRect& area = placed->destination;
                // The placed area goes in as it is, without the flip that DeviceRect makes for the
                // sprites.
                copies.push_back({placed->glyphs, {0, 0, placed->glyphs->Width(), placed->glyphs->Height()},
                                  {area.x, area.y, area.width, area.height}});
            }
        } else if (auto* image = dynamic_cast<Image*>(&graphic); image && image->sprite) {
            AddGraphicCopy(copies, image->sprite->texture, image->sprite->rect, *image, outputHeight);
        } else if (auto* raw = dynamic_cast<RawImage*>(&graphic); raw && raw->texture) {
            AddGraphicCopy(copies, raw->texture, {0, 0, raw->texture->Width(), raw->texture->Height()}, *raw, outputHeight);
        }
    });
    return copies;
}

// Waits for the device to finish what it was given, so accelerated draws are timed whole.
void Finish(RenderDevice& device) {
    // Reading back a single pixel is enough: SDL has to carry out the queued draws before it can
    // return the value.
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(device.NativeRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace

DrawProbe::DrawProbe(FrameTimer& frameTimer, SceneRenderer& softwareRenderer, std::filesystem::path scratch)
    : timer(frameTimer), software(softwareRenderer), scratchFolder(std::move(scratch)) {}

DrawProbe::~DrawProbe() = default;

// Takes ownership of the renderer. Without this call Probe leaves the GL figure untouched.
void DrawProbe::UseAccelerated(std::unique_ptr<SceneRenderer> renderer) { accelerated = std::move(renderer); }

template <class Draw>
double DrawProbe::Median(Draw&& draw) {
    // The untimed first run takes one-off costs such as filling caches, so draw runs once more
    // than there are repetitions.
    draw();
    std::vector<double> times;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element has to be in its sorted place: with five times, index 2 holds the
    // third smallest. One slow outlier therefore doesn't shift the result. There must be at least
    // one repetition.
    std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
    return times[repetitions / 2];
}

void DrawProbe::EndOfFrame(Engine& engine) {
    if (timer.Scenes().empty() || timer.FramesInVisit() != probeFrame) return;
    SceneFigures& figures = timer.Current();
    // Zero or more means these figures are already measured, so they have to start out negative to
    // be probed at all.
    if (figures.softwareDrawMilliseconds >= 0.0) return;
    const auto start = std::chrono::steady_clock::now();
    Probe(engine, figures);
    // Counts the probe's whole wall time, with warm-up runs, texture preparation and any picture
    // saves.
    secondsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DrawProbe::Probe(Engine& engine, SceneFigures& figures) {
    figures.softwareDrawMilliseconds = Median([&] { software.DrawNow(engine); });
    if (accelerated) {
        figures.glDrawMilliseconds = Median([&] {
            accelerated->DrawNow(engine);
            Finish(*accelerated->Device());
        });
    }
    RenderDevice* device = software.Device();
    const std::unique_ptr<ScenePainter> painter = software.MakePainter();
    if (device == nullptr || !painter) return;
    const std::vector<SpriteCopy> copies = FrameSprites(engine, *painter, device->OutputHeight());
    std::vector<TexturePlacement> uploaded;
    for (const SpriteCopy& copy : copies) {
        const TexturePlacement* placed = device->Textures().Prepare(copy.texture);
        uploaded.push_back(placed != nullptr ? *placed : TexturePlacement{});
    }
    SDL_Renderer* native = device->NativeRenderer();
    SDL_Surface* surface = device->NativeSurface();
    figures.spritesInFloor = static_cast<int>(copies.size());
    // Turned copies go through SDL's rotation or, on the headless surface, our one-pass copy:
    // the floor is the cheaper of the two, so it never flatters our own.
    const auto floorFrame = [&](bool isTurnedOurs) {
        return Median([&] {
            SDL_SetRenderDrawColor(native, 255, 230, 235, 255);
            SDL_RenderClear(native);
            for (std::size_t index = 0; index < copies.size(); ++index) {
                const SpriteCopy& copy = copies[index];
                SDL_Rect source = SdlSource(copy);
                source.x += uploaded[index].x;
                source.y += uploaded[index].y;
                if (!IsTurned(copy)) {
                    SDL_RenderCopyF(native, uploaded[index].page, &source, &copy.destination);
                } else if (isTurnedOurs) {
                    BlitTurned(native, *surface, copy);
                } else {
                    SDL_RenderCopyExF(native, uploaded[index].page, &source, &copy.destination, copy.degrees, nullptr, copy.flip);
                }
            }
            SDL_RenderFlush(native);
        });
    };
    const bool hasTurned = std::any_of(copies.begin(), copies.end(), IsTurned);
    figures.floorDrawMilliseconds = floorFrame(false);
    if (hasTurned && surface) figures.floorDrawMilliseconds = std::min(figures.floorDrawMilliseconds, floorFrame(true));
    if (engine.ActiveSceneName() == "FinalScreen") TimePictureSave(engine);
}

void DrawProbe::TimePictureSave(Engine& engine) {
    const std::string raw = (scratchFolder / "timing-picture.rgba").string();
    // The save dialog's own work, both copies included; each repetition under a new name, as
    // the gallery copy never replaces a picture.
    int repetition = 0;
    bool isEverySaveWritten = true;
    pictureSave.captureToFileMilliseconds = Median([&] {
        // The capture is inside the timed work, so the figure covers the way from the drawn frame
        // to the written files.
        const PictureSaveOutcome outcome =
            PictureWriter::Write({.picture = software.CaptureNow(engine),
                                  .dataFolder = scratchFolder,
                                  .directoryName = "Pelmora",
                                  .pictureName = "timing-picture-" + std::to_string(repetition++),
                                  .galleryFolder = (scratchFolder / "Gallery").string() + "/"});
        isEverySaveWritten = isEverySaveWritten && outcome.failure.empty();
    });
    // One failed save, even the untimed first, voids the figure: a save that gives up early would
    // otherwise pass for a fast one.
    if (!isEverySaveWritten) pictureSave.captureToFileMilliseconds = -1.0;
    const std::shared_ptr<Texture> frame = software.CaptureNow(engine);
    if (!frame) return;
    // Writes the pixels unencoded at four bytes each, to a single file that every repetition
    // overwrites. Closing belongs to the timed part, because it hands over what is still buffered.
    pictureSave.rawWriteMilliseconds = Median([&] {
        if (std::FILE* file = std::fopen(raw.c_str(), "wb")) {
            std::fwrite(frame->Pixels().data(), 1, frame->Pixels().size(), file);
            std::fclose(file);
        }
    });
}

}  // namespace pelmora
