#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RotatedBlit.h"

namespace pelmora {
namespace {

SDL_Color ToSdlColor(const Color& color) {
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
}

// Whether the rectangle covers every pixel, both as floats (accelerated renderers) and as the
// whole pixels the software renderer cuts it to.
bool CoversOutput(const ScreenRect& rectangle, int width, int height) {
    const auto left = static_cast<int>(rectangle.x);
    const auto top = static_cast<int>(rectangle.y);
    return rectangle.x <= 0.0f && rectangle.y <= 0.0f && rectangle.x + rectangle.width >= static_cast<float>(width) &&
           rectangle.y + rectangle.height >= static_cast<float>(height) &&
           left + static_cast<int>(rectangle.width) >= width && top + static_cast<int>(rectangle.height) >= height;
}

// Whole turns draw as plain copies.
bool IsUpright(float degrees) { return std::fmod(degrees, 360.0f) == 0.0f; }

ScreenPoint Lerp(ScreenPoint from, ScreenPoint to, float amount) {
    return {from.x + (to.x - from.x) * amount, from.y + (to.y - from.y) * amount};
}

// Copies top-down rows (as SDL holds a frame) into a bottom-up texture: one memcpy per row.
void FlipRowsInto(Texture& picture, const std::uint8_t* topRow, int pitch) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
    std::uint8_t* pixels = picture.MutablePixels().data();
    for (int row = 0; row < picture.Height(); ++row) {
        std::memcpy(pixels + static_cast<std::size_t>(picture.Height() - 1 - row) * rowBytes,
                    topRow + static_cast<std::ptrdiff_t>(row) * pitch, rowBytes);
    }
    picture.MarkAllDirty();
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    const int x = settings.position ? settings.position->x : SDL_WINDOWPOS_CENTERED;
    const int y = settings.position ? settings.position->y : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window = SDL_CreateWindow(settings.title, x, y, settings.width, settings.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, settings.minimumWidth, settings.minimumHeight);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Texture* sceneTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                 settings.sceneWidth, settings.sceneHeight);
    if (sceneTarget == nullptr) {
        Log::Error(std::string("cannot create the scene's drawing target: ") + SDL_GetError());
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The scene is opaque; scaled into a window of another size it is smoothed, not pixelated.
    SDL_SetTextureBlendMode(sceneTarget, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(sceneTarget, SDL_ScaleModeLinear);
    auto device = std::unique_ptr<RenderDevice>(new RenderDevice(window, nullptr, renderer));
    device->sceneTarget = sceneTarget;
    device->sceneSize = {settings.sceneWidth, settings.sceneHeight};
    device->SelectSceneTarget();
    return device;
}

std::optional<std::string> RenderDevice::DisplayProblem() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
    // Asked first, before SDL's probing of the Wayland library prints lines of its own.
    if (requested == nullptr && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("the video system cannot start: ") + SDL_GetError();
    std::optional<std::string> problem;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Asked for by name, an invisible driver is what the caller wants (a capture under test).
    const bool isInvisible = driver == "offscreen" || driver == "dummy";
    if (isInvisible && (requested == nullptr || driver != requested)) {
        problem = "no display: SDL found only its invisible \"" + driver + "\" driver";
#if defined(__linux__) && !defined(__ANDROID__)
        // SDL fell back past the display the player named: say which one did not answer.
        const char* x11 = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        std::string named;
        if (x11 != nullptr && *x11 != '\0') named = std::string("display ") + x11;
        if (wayland != nullptr && *wayland != '\0') {
            named += (named.empty() ? "" : " or ") + std::string("Wayland display ") + wayland;
        }
        if (!named.empty()) problem = "cannot open " + named;
#endif
    } else if (SDL_GetNumVideoDisplays() < 1) {
        problem = "no display: " + std::string(SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return problem;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("headless screen size must be positive, got " + std::to_string(width) + " x " +
                   std::to_string(height));
        return nullptr;
    }
    // RGBA32 is the byte order of every Texture, so captures need no per-pixel conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("cannot create the headless screen: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(nullptr, surface, renderer));
}

RenderDevice::RenderDevice(SDL_Window* ownWindow, SDL_Surface* ownSurface, SDL_Renderer* ownRenderer)
    : window(ownWindow), surface(ownSurface), renderer(ownRenderer),
      textures(std::make_unique<TextureCache>(ownRenderer)) {}

RenderDevice::~RenderDevice() {
    textures.reset();
    backdrop.picture.reset();
    if (sceneTarget != nullptr) SDL_DestroyTexture(sceneTarget);
    SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int RenderDevice::OutputWidth() const { return sceneTarget != nullptr ? sceneSize.width : surface->w; }

int RenderDevice::OutputHeight() const { return sceneTarget != nullptr ? sceneSize.height : surface->h; }

PixelSize RenderDevice::DisplaySize() const {
    if (window == nullptr) return {surface->w, surface->h};
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

void RenderDevice::SelectSceneTarget() {
    if (sceneTarget != nullptr && SDL_GetRenderTarget(renderer) != sceneTarget) SDL_SetRenderTarget(renderer, sceneTarget);
}

void RenderDevice::BeginFrame(const Color& clearColor) {
    // Frames drawn off the loop (DrawNow, captures) have no Present; without this the copies of
    // every texture that died since the last one would wait beside this frame's uploads.
    textures->EvictExpired();
    SelectSceneTarget();
    clips.clear();
    ApplyClip();
    pendingClear = clearColor;
}

void RenderDevice::EndFrame() { ClearIfPending(); }

void RenderDevice::ClearIfPending() {
    if (!pendingClear) return;
    const SDL_Color color = ToSdlColor(*pendingClear);
    pendingClear.reset();
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

void RenderDevice::DrawSprite(const Sprite& sprite, const SpritePlacement& placement) {
    const float fill = std::clamp(placement.fillAmount, 0.0f, 1.0f);
    if (!sprite.texture || sprite.rect.IsEmpty() || fill <= 0.0f) return;
    PixelRect source = sprite.rect;
    source.width = static_cast<int>(std::lround(static_cast<float>(sprite.rect.width) * fill));
    if (source.width <= 0) return;

    const float left = placement.centerX - placement.width * 0.5f;
    const float top = placement.centerY - placement.height * 0.5f;
    const float drawnWidth =
        placement.width * static_cast<float>(source.width) / static_cast<float>(sprite.rect.width);
    // Mirrored, the sprite's left part (what the fill keeps) ends up on the right.
    const float drawnLeft = placement.flipX ? left + placement.width - drawnWidth : left;
    const ScreenPoint pivot{left + placement.pivotX * placement.width,
                            top + (1.0f - placement.pivotY) * placement.height};
    Copy(sprite.texture, source, {drawnLeft, top, drawnWidth, placement.height}, placement.tint,
         placement.rotationDegrees, {pivot.x - drawnLeft, pivot.y - top}, placement.flipX, placement.flipY);
}

void RenderDevice::DrawSpriteQuad(const Sprite& sprite, const SpriteQuad& quad) {
    const float fill = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (!sprite.texture || sprite.rect.IsEmpty() || fill <= 0.0f || IsClippedAway() || ToSdlColor(quad.tint).a == 0) return;
    SDL_Texture* gpuTexture = textures->Prepare(sprite.texture);
    if (gpuTexture == nullptr) return;
    ClearIfPending();
    SDL_SetTextureColorMod(gpuTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpuTexture, 255);

    // Named references rather than a structured binding: lambdas may not capture bindings in C++20.
    const ScreenPoint& bottomLeft = quad.corners[0];
    const ScreenPoint& bottomRight = quad.corners[1];
    const ScreenPoint& topRight = quad.corners[2];
    const ScreenPoint& topLeft = quad.corners[3];
    // A point of the sprite, (0, 0) its bottom-left, to where it lands on screen.
    const auto place = [&](float across, float up) {
        const float x = quad.flipX ? 1.0f - across : across;
        const float y = quad.flipY ? 1.0f - up : up;
        return Lerp(Lerp(bottomLeft, bottomRight, x), Lerp(topLeft, topRight, x), y);
    };
    const float textureWidth = static_cast<float>(sprite.texture->Width());
    const float textureHeight = static_cast<float>(sprite.texture->Height());
    const SDL_Color color = ToSdlColor(quad.tint);
    const auto vertex = [&](float across, float up) {
        const ScreenPoint position = place(across, up);
        // GPU copies run top-down, so texture v falls as the sprite goes up.
        const float storedY = static_cast<float>(sprite.rect.y) + up * static_cast<float>(sprite.rect.height);
        return SDL_Vertex{{position.x, position.y},
                          color,
                          {(static_cast<float>(sprite.rect.x) + across * static_cast<float>(sprite.rect.width)) /
                               textureWidth,
                           (textureHeight - storedY) / textureHeight}};
    };
    const SDL_Vertex vertices[4] = {vertex(0, 0), vertex(fill, 0), vertex(fill, 1), vertex(0, 1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, gpuTexture, vertices, 4, indices, 6);
}

void RenderDevice::DrawNineSlice(const Sprite& sprite, const ScreenRect& destination, const Color& tint) {
    if (!sprite.texture || sprite.rect.IsEmpty()) return;
    const PixelRect& rect = sprite.rect;
    const int left = std::clamp(sprite.borderLeft, 0, rect.width);
    const int right = std::clamp(sprite.borderRight, 0, rect.width - left);
    const int bottom = std::clamp(sprite.borderBottom, 0, rect.height);
    const int top = std::clamp(sprite.borderTop, 0, rect.height - bottom);
    const float horizontalScale =
        left + right > 0 ? std::min(1.0f, destination.width / static_cast<float>(left + right)) : 1.0f;
    const float verticalScale =
        top + bottom > 0 ? std::min(1.0f, destination.height / static_cast<float>(top + bottom)) : 1.0f;

    // Columns left to right and rows top to bottom on screen; source rows count from the bottom.
    const int sourceX[3] = {rect.x, rect.x + left, rect.x + rect.width - right};
    const int sourceWidth[3] = {left, rect.width - left - right, right};
    const int sourceY[3] = {rect.y + rect.height - top, rect.y + bottom, rect.y};
    const int sourceHeight[3] = {top, rect.height - top - bottom, bottom};
    const float leftWidth = static_cast<float>(left) * horizontalScale;
    const float rightWidth = static_cast<float>(right) * horizontalScale;
    const float topHeight = static_cast<float>(top) * verticalScale;
    const float bottomHeight = static_cast<float>(bottom) * verticalScale;
    // Slice edges snap to whole pixels once, so neighbouring slices share an edge: rounding each
    // slice on its own leaves hairline gaps between them.
    const float columnEdges[4] = {std::round(destination.x), std::round(destination.x + leftWidth),
                                  std::round(destination.x + destination.width - rightWidth),
                                  std::round(destination.x + destination.width)};
    const float rowEdges[4] = {std::round(destination.y), std::round(destination.y + topHeight),
                               std::round(destination.y + destination.height - bottomHeight),
                               std::round(destination.y + destination.height)};
    const float screenX[3] = {columnEdges[0], columnEdges[1], columnEdges[2]};
    const float screenWidth[3] = {columnEdges[1] - columnEdges[0], columnEdges[2] - columnEdges[1],
                                  columnEdges[3] - columnEdges[2]};
    const float screenY[3] = {rowEdges[0], rowEdges[1], rowEdges[2]};
    const float screenHeight[3] = {rowEdges[1] - rowEdges[0], rowEdges[2] - rowEdges[1], rowEdges[3] - rowEdges[2]};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (sourceWidth[column] <= 0 || sourceHeight[row] <= 0) continue;
            if (screenWidth[column] <= 0.0f || screenHeight[row] <= 0.0f) continue;
            Copy(sprite.texture, {sourceX[column], sourceY[row], sourceWidth[column], sourceHeight[row]},
                 {screenX[column], screenY[row], screenWidth[column], screenHeight[row]}, tint, 0.0f, {}, false,
                 false);
        }
    }
}

void RenderDevice::DrawTexture(const std::shared_ptr<Texture>& texture, const ScreenRect& destination,
                               const Color& tint) {
    if (!texture) return;
    Copy(texture, {0, 0, texture->Width(), texture->Height()}, destination, tint, 0.0f, {}, false, false);
}

void RenderDevice::FillRect(const ScreenRect& rectangle, const Color& color) {
    const SDL_Color bytes = ToSdlColor(color);
    if (IsClippedAway() || bytes.a == 0) return;
    const bool isOpaque = bytes.a == 255;
    // A backdrop over the whole screen is the clear itself: the screen is written once, not twice.
    if (isOpaque && pendingClear && clips.empty() && CoversOutput(rectangle, OutputWidth(), OutputHeight())) {
        pendingClear = color;
        return;
    }
    ClearIfPending();
    // Opaque pixels come out the same unblended, written straight instead of mixed one by one.
    SDL_SetRenderDrawBlendMode(renderer, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    const SDL_FRect area{rectangle.x, rectangle.y, rectangle.width, rectangle.height};
    SDL_RenderFillRectF(renderer, &area);
}

void RenderDevice::PushClip(const ScreenRect& rectangle) {
    int left = static_cast<int>(std::floor(rectangle.x));
    int top = static_cast<int>(std::floor(rectangle.y));
    int right = static_cast<int>(std::ceil(rectangle.x + rectangle.width));
    int bottom = static_cast<int>(std::ceil(rectangle.y + rectangle.height));
    const ClipRect outer = clips.empty() ? ClipRect{0, 0, OutputWidth(), OutputHeight()} : clips.back();
    left = std::max(left, outer.x);
    top = std::max(top, outer.y);
    right = std::min(right, outer.x + outer.width);
    bottom = std::min(bottom, outer.y + outer.height);
    clips.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
    ApplyClip();
}

void RenderDevice::PopClip() {
    if (clips.empty()) {
        Log::Error("PopClip without a matching PushClip (ignored)");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

bool RenderDevice::IsClippedAway() const {
    return !clips.empty() && (clips.back().width == 0 || clips.back().height == 0);
}

void RenderDevice::ApplyClip() {
    if (clips.empty() || IsClippedAway()) {
        // Nothing is drawn under an empty clip, so the renderer needs no rectangle for it.
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect area{clips.back().x, clips.back().y, clips.back().width, clips.back().height};
    SDL_RenderSetClipRect(renderer, &area);
}

void RenderDevice::Copy(const std::shared_ptr<Texture>& texture, const PixelRect& source,
                        const ScreenRect& destination, const Color& tint, float rotationDegrees,
                        ScreenPoint rotationCenter, bool flipX, bool flipY) {
    const SDL_Color color = ToSdlColor(tint);
    // Fully transparent (a faded-out group, hidden text) blends to nothing: skip the blit.
    if (IsClippedAway() || color.a == 0) return;
    SDL_Texture* gpuTexture = textures->Prepare(texture);
    if (gpuTexture == nullptr) return;
    ClearIfPending();
    SDL_SetTextureColorMod(gpuTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(gpuTexture, color.a);
    if (surface != nullptr && !IsUpright(rotationDegrees)) {
        DrawTurned(*texture, {.source = source,
                              .left = destination.x,
                              .top = destination.y,
                              .width = destination.width,
                              .height = destination.height,
                              .clockwiseDegrees = -rotationDegrees,
                              .centerX = rotationCenter.x,
                              .centerY = rotationCenter.y,
                              .flipX = flipX,
                              .flipY = flipY,
                              .tint = {color.r, color.g, color.b, color.a}});
        return;
    }
    const SDL_Rect sourceArea{source.x, texture->Height() - source.y - source.height, source.width, source.height};
    const SDL_FRect target{destination.x, destination.y, destination.width, destination.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FPoint center{rotationCenter.x, rotationCenter.y};
    SDL_RenderCopyExF(renderer, gpuTexture, &sourceArea, &target, -rotationDegrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::DrawTurned(const Texture& texture, const RotatedCopy& copy) {
    // Whatever SDL still holds goes onto the surface first, so the layers stay in order.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const ClipRect area = clips.empty() ? ClipRect{0, 0, surface->w, surface->h} : clips.back();
    RotatedBlit::Draw(texture, copy,
                      {.pixels = static_cast<std::uint8_t*>(surface->pixels),
                       .pitch = surface->pitch,
                       .x = area.x,
                       .y = area.y,
                       .width = std::min(area.width, surface->w - area.x),
                       .height = std::min(area.height, surface->h - area.y)});
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

Texture RenderDevice::CaptureScreen() {
    Texture picture(OutputWidth(), OutputHeight());
    CaptureScreenInto(picture);
    return picture;
}

bool RenderDevice::CaptureScreenInto(Texture& picture) {
    const int width = OutputWidth();
    const int height = OutputHeight();
    if (picture.Width() != width || picture.Height() != height) {
        Log::Error("screen capture needs a " + std::to_string(width) + " x " + std::to_string(height) +
                   " picture, got " + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()));
        return false;
    }
    ClearIfPending();
    SelectSceneTarget();
    if (surface != nullptr) {
        // The surface is ours and already RGBA32: read it directly once the queue is drawn.
        SDL_RenderFlush(renderer);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        FlipRowsInto(picture, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return true;
    }
    // The renderer converts from its native format once; the flip is a row copy.
    captureBuffer.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, captureBuffer.data(), width * 4) != 0) {
        Log::Error(std::string("screen capture failed: ") + SDL_GetError());
        return false;
    }
    FlipRowsInto(picture, captureBuffer.data(), width * 4);
    return true;
}

void RenderDevice::Present() {
    ClearIfPending();
    if (window != nullptr) {
        SDL_SetRenderTarget(renderer, nullptr);
        DrawLetterboxed(sceneTarget, sceneSize);
        SDL_RenderPresent(renderer);
        SelectSceneTarget();
    } else {
        SDL_RenderFlush(renderer);
    }
    textures->EvictExpired();
}

void RenderDevice::DrawLetterboxed(SDL_Texture* scene, PixelSize size) {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    const SDL_Color color = ToSdlColor(backdrop.color);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer);
    // Areas count from the bottom; the renderer's from the top.
    const auto place = [&](const Rect& area) {
        return SDL_FRect{area.x, static_cast<float>(output.height) - area.y - area.height, area.width, area.height};
    };
    const Rect shown = Letterbox::Fit(size, output).Area();
    const bool isCovered = shown.width >= static_cast<float>(output.width) && shown.height >= static_cast<float>(output.height);
    if (backdrop.picture && !isCovered) {
        if (SDL_Texture* picture = textures->Prepare(backdrop.picture)) {
            const SDL_FRect area = place(CoverArea({backdrop.picture->Width(), backdrop.picture->Height()}, output));
            SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
            SDL_SetTextureColorMod(picture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture, 255);
            SDL_RenderCopyF(renderer, picture, nullptr, &area);
        }
    }
    const SDL_FRect area = place(shown);
    SDL_RenderCopyF(renderer, scene, nullptr, &area);
}

std::shared_ptr<Texture> RenderDevice::Letterboxed(const std::shared_ptr<Texture>& scene, PixelSize output,
                                                   const Backdrop& backdrop) {
    if (!scene) return nullptr;
    std::unique_ptr<RenderDevice> screen = CreateHeadless(output.width, output.height);
    if (!screen) return nullptr;
    screen->SetBackdrop(backdrop);
    SDL_Texture* picture = screen->textures->Prepare(scene);
    if (picture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    screen->DrawLetterboxed(picture, {scene->Width(), scene->Height()});
    return std::make_shared<Texture>(screen->CaptureScreen());
}

}  // namespace pelmora
