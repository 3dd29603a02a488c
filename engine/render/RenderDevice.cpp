#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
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
    auto device = std::unique_ptr<RenderDevice>(new RenderDevice(window, nullptr, renderer));
    device->sceneSize = {settings.sceneWidth, settings.sceneHeight};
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

// Needs neither a window nor the video system: the software renderer draws into an ordinary
// surface. The renderer doesn't own that surface, so it is freed here on failure and by the
// destructor otherwise.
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
      textures(std::make_unique<TextureCache>(ownRenderer)) {
    if (surface != nullptr) sceneSize = {surface->w, surface->h};
    // An upload into the page of the run being gathered waits for the run's quads: they were
    // drawn before it.
    textures->SetBeforeUpload([this](const void* page) {
        if (page == runKey) Flush();
    });
    textures->SetAfterGrowth([this] { RestoreTarget(); });
}

RenderDevice::~RenderDevice() {
    textures.reset();
    backdrop.picture.reset();
    if (pictureTarget != nullptr) SDL_DestroyTexture(pictureTarget);
    SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int RenderDevice::OutputWidth() const { return sceneSize.width; }

int RenderDevice::OutputHeight() const { return sceneSize.height; }

PixelSize RenderDevice::DisplaySize() const {
    if (window == nullptr) return {surface->w, surface->h};
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

void RenderDevice::BeginFrame(const Color& clearColor) {
    Flush();
    // Frames drawn off the loop (DrawNow, captures) have no Present; without this the copies of
    // every texture that died since the last one would wait beside this frame's uploads.
    textures->EvictExpired();
    frame = {};
    framePages.clear();
    uploadedBeforeFrame = textures->BytesUploaded();
    textures->UploadQueued();
    clips.clear();
    SelectTarget();
    ApplyClip();
    pendingClear = clearColor;
}

void RenderDevice::EndFrame() {
    ClearIfPending();
    Flush();
    frame.bytesUploaded = textures->BytesUploaded() - uploadedBeforeFrame;
    if (!isDrawingPicture) lastFrame = frame;
}

void RenderDevice::SelectTarget() {
    if (window == nullptr) return;
    SDL_SetRenderTarget(renderer, isDrawingPicture ? pictureTarget : nullptr);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    if (isDrawingPicture) return;
    PixelSize output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    DrawBackdrop(output, Letterbox::Fit(sceneSize, output).Area());
    ApplyLetterbox(output);
}

void RenderDevice::ApplyLetterbox(PixelSize output) {
    const Rect shown = Letterbox::Fit(sceneSize, output).Area();
    // The scene lands on whole pixels; the scale makes up the rounding, so it fills them exactly.
    const int left = static_cast<int>(std::lround(shown.x));
    const int right = static_cast<int>(std::lround(shown.x + shown.width));
    const int bottom = static_cast<int>(std::lround(shown.y));
    const int top = static_cast<int>(std::lround(shown.y + shown.height));
    const SDL_Rect viewport{left, output.height - top, std::max(right - left, 1), std::max(top - bottom, 1)};
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetScale(renderer, static_cast<float>(viewport.w) / static_cast<float>(sceneSize.width),
                       static_cast<float>(viewport.h) / static_cast<float>(sceneSize.height));
}

void RenderDevice::RestoreTarget() {
    SDL_SetRenderTarget(renderer, isDrawingPicture ? pictureTarget : nullptr);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    if (window != nullptr && !isDrawingPicture) {
        PixelSize output;
        SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
        ApplyLetterbox(output);
    }
    ApplyClip();
}

bool RenderDevice::BeginPicture() {
    if (window == nullptr) return true;
    if (pictureTarget == nullptr) {
        pictureTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sceneSize.width,
                                          sceneSize.height);
        if (pictureTarget == nullptr) {
            Log::Error(std::string("cannot create the scene's picture target: ") + SDL_GetError());
            return false;
        }
    }
    Flush();
    isDrawingPicture = true;
    return true;
}

void RenderDevice::EndPicture() {
    if (window == nullptr || !isDrawingPicture) return;
    Flush();
    isDrawingPicture = false;
    // Back to the screen without drawing over it: what it shows stays until Present.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    PixelSize output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    ApplyLetterbox(output);
}

void RenderDevice::ClearIfPending() {
    if (!pendingClear) return;
    const Color clear = *pendingClear;
    pendingClear.reset();
    if (window == nullptr || isDrawingPicture) {
        const SDL_Color color = ToSdlColor(clear);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer);
        return;
    }
    // A clear reaches past the viewport, over the backdrop: the scene's area is filled instead.
    FillRect({0.0f, 0.0f, static_cast<float>(sceneSize.width), static_cast<float>(sceneSize.height)},
             {clear.r, clear.g, clear.b, 1.0f});
}

void RenderDevice::DrawSprite(const Sprite& sprite, const SpritePlacement& placement) {
    const float fill = std::clamp(placement.fillAmount, 0.0f, 1.0f);
    if (!sprite.texture || sprite.rect.IsEmpty() || fill <= 0.0f) return;
    PixelRect source = sprite.rect;
    // Rounded to whole source pixels, and the drawn width follows the rounded value so the picture
    // isn't squeezed. A sprite 10 pixels wide at fill 0.25 keeps lround(2.5) = 3 of them; placed
    // 100 wide, it is drawn 30 wide.
    source.width = static_cast<int>(std::lround(static_cast<float>(sprite.rect.width) * fill));
    if (source.width <= 0) return;

    const float left = placement.centerX - placement.width * 0.5f;
    const float top = placement.centerY - placement.height * 0.5f;
    const float drawnWidth =
        placement.width * static_cast<float>(source.width) / static_cast<float>(sprite.rect.width);
    // Mirrored, the sprite's left part (what the fill keeps) ends up on the right.
    const float drawnLeft = placement.flipX ? left + placement.width - drawnWidth : left;
    // The pivot is taken from the full placement, so a half-filled sprite turns about the same
    // point as a full one. `pivotY` counts from the bottom and the screen from the top, hence 1 -
    // pivotY.
    const ScreenPoint pivot{left + placement.pivotX * placement.width,
                            top + (1.0f - placement.pivotY) * placement.height};
    // SDL measures the turning centre from the drawn rectangle's corner, not the screen's, so that
    // corner is subtracted.
    Copy(sprite.texture, source, {drawnLeft, top, drawnWidth, placement.height}, placement.tint,
         placement.rotationDegrees, {pivot.x - drawnLeft, pivot.y - top}, placement.flipX, placement.flipY);
}

void RenderDevice::DrawSpriteQuad(const Sprite& sprite, const SpriteQuad& quad) {
    const float fill = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (!sprite.texture || sprite.rect.IsEmpty() || fill <= 0.0f || IsClippedAway() || ToSdlColor(quad.tint).a == 0) return;
    const TexturePlacement* placed = textures->Prepare(sprite.texture, runKey);
    if (placed == nullptr) return;
    ClearIfPending();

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
    const float pageWidth = static_cast<float>(placed->pageWidth);
    const float pageHeight = static_cast<float>(placed->pageHeight);
    const float textureHeight = static_cast<float>(sprite.texture->Height());
    const SDL_Color color = ToSdlColor(quad.tint);
    const auto vertex = [&](float across, float up) {
        const ScreenPoint position = place(across, up);
        // Pages run top-down, so texture v falls as the sprite goes up.
        const float storedY = static_cast<float>(sprite.rect.y) + up * static_cast<float>(sprite.rect.height);
        return SDL_Vertex{{position.x, position.y},
                          color,
                          {(static_cast<float>(placed->x + sprite.rect.x) + across * static_cast<float>(sprite.rect.width)) /
                               pageWidth,
                           (static_cast<float>(placed->y) + textureHeight - storedY) / pageHeight}};
    };
    const SDL_Vertex vertices[4] = {vertex(0, 0), vertex(fill, 0), vertex(fill, 1), vertex(0, 1)};
    if (IsBatching()) {
        AddQuad(*placed, vertices);
        return;
    }
    Join(*placed);
    SDL_SetTextureColorMod(placed->page, 255, 255, 255);
    SDL_SetTextureAlphaMod(placed->page, 255);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, placed->page, vertices, 4, indices, 6);
}

void RenderDevice::DrawNineSlice(const Sprite& sprite, const ScreenRect& destination, const Color& tint) {
    if (!sprite.texture || sprite.rect.IsEmpty()) return;
    const PixelRect& rect = sprite.rect;
    // The left and bottom borders are served first and the opposite ones get what remains, so no
    // middle part has a negative size. In a sprite 10 pixels wide, borders of 8 and 5 become 8 and
    // 2.
    const int left = std::clamp(sprite.borderLeft, 0, rect.width);
    const int right = std::clamp(sprite.borderRight, 0, rect.width - left);
    const int bottom = std::clamp(sprite.borderBottom, 0, rect.height);
    const int top = std::clamp(sprite.borderTop, 0, rect.height - bottom);
    // Borders keep their pixel size until the destination is too small for both, then shrink
    // together. Two borders of 20 in a width of 30 scale by 0.75 to 15 each, which leaves no
    // middle.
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
            // A border of 0 has no source pixels, and a tight destination or the rounding can
            // leave a slice no room on screen.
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
    // A fill joins the run of sprites around it through its page's white pixel; with no run,
    // the first page's will do.
    const TexturePlacement* white = textures->WhitePixel(runKey);
    if (white == nullptr) white = textures->FirstWhitePixel();
    if (white != nullptr && IsBatching()) {
        const float u = (static_cast<float>(white->x) + 0.5f) / static_cast<float>(white->pageWidth);
        const float v = (static_cast<float>(white->y) + 0.5f) / static_cast<float>(white->pageHeight);
        const float right = rectangle.x + rectangle.width;
        const float bottom = rectangle.y + rectangle.height;
        const SDL_Vertex vertices[4] = {{{rectangle.x, bottom}, bytes, {u, v}},
                                        {{right, bottom}, bytes, {u, v}},
                                        {{right, rectangle.y}, bytes, {u, v}},
                                        {{rectangle.x, rectangle.y}, bytes, {u, v}}};
        AddQuad(*white, vertices);
        return;
    }
    if (white != nullptr) {
        Join(*white);
    } else {
        JoinNone();
    }
    // Opaque pixels come out the same unblended, written straight instead of mixed one by one.
    SDL_SetRenderDrawBlendMode(renderer, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    const SDL_FRect area{rectangle.x, rectangle.y, rectangle.width, rectangle.height};
    SDL_RenderFillRectF(renderer, &area);
}

void RenderDevice::PushClip(const ScreenRect& rectangle) {
    // Rounded outward so a partly covered pixel stays visible: x = 10.4 with width 20.2 gives 10
    // to 31.
    int left = static_cast<int>(std::floor(rectangle.x));
    int top = static_cast<int>(std::floor(rectangle.y));
    int right = static_cast<int>(std::ceil(rectangle.x + rectangle.width));
    int bottom = static_cast<int>(std::ceil(rectangle.y + rectangle.height));
    const ClipRect outer = clips.empty() ? ClipRect{0, 0, OutputWidth(), OutputHeight()} : clips.back();
    left = std::max(left, outer.x);
    top = std::max(top, outer.y);
    right = std::min(right, outer.x + outer.width);
    bottom = std::min(bottom, outer.y + outer.height);
    // Rectangles that don't meet give a negative size, which becomes 0. IsClippedAway reads that
    // as nothing to draw, and clips pushed inside it stay empty too.
    clips.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
    ApplyClip();
}

void RenderDevice::PopClip() {
    if (clips.empty()) {
        Log::Error("PopClip without a matching PushClip (ignored)");
        return;
    }
    // Each entry is already cut to its outer clip, so the one underneath can be applied as it is.
    clips.pop_back();
    ApplyClip();
}

bool RenderDevice::IsClippedAway() const {
    return !clips.empty() && (clips.back().width == 0 || clips.back().height == 0);
}

void RenderDevice::ApplyClip() {
    // The quads gathered so far were drawn under the clip before.
    Flush();
    if (clips.empty() || IsClippedAway()) {
        // Nothing is drawn under an empty clip, so the renderer needs no rectangle for it.
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect area{clips.back().x, clips.back().y, clips.back().width, clips.back().height};
    SDL_RenderSetClipRect(renderer, &area);
}

void RenderDevice::Join(const TexturePlacement& placed) {
    if (placed.run == runKey) return;
    Flush();
    runKey = placed.run;
    runPage = placed.page;
    ++frame.draws;
    if (std::find(framePages.begin(), framePages.end(), runKey) == framePages.end()) {
        framePages.push_back(runKey);
        ++frame.pages;
    }
}

void RenderDevice::JoinNone() {
    Flush();
    ++frame.draws;
}

void RenderDevice::Flush() {
    if (!runVertices.empty()) {
        SDL_RenderGeometry(renderer, runPage, runVertices.data(), static_cast<int>(runVertices.size()), runIndices.data(),
                           static_cast<int>(runIndices.size()));
        runVertices.clear();
        runIndices.clear();
    }
    runPage = nullptr;
    runKey = nullptr;
}

void RenderDevice::AddQuad(const TexturePlacement& page, const SDL_Vertex (&vertices)[4]) {
    Join(page);
    const int first = static_cast<int>(runVertices.size());
    runVertices.insert(runVertices.end(), std::begin(vertices), std::end(vertices));
    for (const int corner : {0, 1, 2, 0, 2, 3}) runIndices.push_back(first + corner);
}

void RenderDevice::Copy(const std::shared_ptr<Texture>& texture, const PixelRect& source,
                        const ScreenRect& destination, const Color& tint, float rotationDegrees,
                        ScreenPoint rotationCenter, bool flipX, bool flipY) {
    const SDL_Color color = ToSdlColor(tint);
    // Fully transparent (a faded-out group, hidden text) blends to nothing: skip the blit.
    if (IsClippedAway() || color.a == 0) return;
    const TexturePlacement* placed = textures->Prepare(texture, runKey);
    if (placed == nullptr) return;
    ClearIfPending();
    // The source in page pixels, rows top-down.
    const SDL_Rect sourceArea{placed->x + source.x, placed->y + texture->Height() - source.y - source.height, source.width,
                              source.height};
    if (IsBatching()) {
        float u0 = static_cast<float>(sourceArea.x) / static_cast<float>(placed->pageWidth);
        float u1 = static_cast<float>(sourceArea.x + sourceArea.w) / static_cast<float>(placed->pageWidth);
        float v0 = static_cast<float>(sourceArea.y) / static_cast<float>(placed->pageHeight);
        float v1 = static_cast<float>(sourceArea.y + sourceArea.h) / static_cast<float>(placed->pageHeight);
        if (flipX) std::swap(u0, u1);
        if (flipY) std::swap(v0, v1);
        // Turned clockwise on screen about the centre, as SDL's own turned copy does.
        const double radians = -static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
        const auto sine = static_cast<float>(IsUpright(rotationDegrees) ? 0.0 : std::sin(radians));
        const auto cosine = static_cast<float>(IsUpright(rotationDegrees) ? 1.0 : std::cos(radians));
        const float pivotX = destination.x + rotationCenter.x;
        const float pivotY = destination.y + rotationCenter.y;
        const auto corner = [&](float x, float y, float u, float v) {
            const float fromX = x - rotationCenter.x;
            const float fromY = y - rotationCenter.y;
            return SDL_Vertex{{pivotX + cosine * fromX - sine * fromY, pivotY + sine * fromX + cosine * fromY}, color, {u, v}};
        };
        const SDL_Vertex vertices[4] = {corner(0.0f, destination.height, u0, v1),
                                        corner(destination.width, destination.height, u1, v1),
                                        corner(destination.width, 0.0f, u1, v0), corner(0.0f, 0.0f, u0, v0)};
        AddQuad(*placed, vertices);
        return;
    }
    Join(*placed);
    SDL_SetTextureColorMod(placed->page, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(placed->page, color.a);
    if (!IsUpright(rotationDegrees)) {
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
    const SDL_FRect target{destination.x, destination.y, destination.width, destination.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FPoint center{rotationCenter.x, rotationCenter.y};
    SDL_RenderCopyExF(renderer, placed->page, &sourceArea, &target, -rotationDegrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::DrawTurned(const Texture& texture, const RotatedCopy& copy) {
    // Whatever SDL still holds goes onto the surface first, so the layers stay in order.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // Pixels written directly bypass SDL's clipping, so the clip is handed over by hand. Copy has
    // already turned back for an empty clip, and the min below keeps the area within the surface.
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
    Flush();
    if (surface != nullptr) {
        // The surface is ours and already RGBA32: read it directly once the queue is drawn.
        SDL_RenderFlush(renderer);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        FlipRowsInto(picture, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return true;
    }
    const std::vector<std::uint32_t> words = ReadPictureTarget();
    if (words.empty()) return false;
    picture = PictureFromTarget(words, sceneSize);
    return true;
}

std::vector<std::uint32_t> RenderDevice::ReadPictureTarget() {
    if (pictureTarget == nullptr) {
        Log::Error("screen capture failed: no picture was drawn");
        return {};
    }
    Flush();
    SDL_Texture* shown = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, pictureTarget);
    // The target's own format: the renderer copies it out without converting a pixel.
    std::vector<std::uint32_t> words(static_cast<std::size_t>(sceneSize.width) * static_cast<std::size_t>(sceneSize.height));
    const bool isRead = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, words.data(), sceneSize.width * 4) == 0;
    if (!isRead) Log::Error(std::string("screen capture failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer, shown);
    if (shown == nullptr) {
        PixelSize output;
        SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
        SDL_RenderSetScale(renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(renderer, nullptr);
        ApplyLetterbox(output);
    }
    if (!isRead) words.clear();
    return words;
}

Texture RenderDevice::PictureFromTarget(const std::vector<std::uint32_t>& words, PixelSize size) {
    Texture picture = Texture::Unfilled(size.width, size.height);
    std::uint8_t* pixels = picture.MutablePixels().data();
    for (int row = 0; row < size.height; ++row) {
        const std::uint32_t* from = words.data() + static_cast<std::size_t>(row) * size.width;
        std::uint8_t* to = pixels + static_cast<std::size_t>(size.height - 1 - row) * size.width * 4;
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t word = from[x];
            to[x * 4 + 0] = static_cast<std::uint8_t>(word >> 16);
            to[x * 4 + 1] = static_cast<std::uint8_t>(word >> 8);
            to[x * 4 + 2] = static_cast<std::uint8_t>(word);
            to[x * 4 + 3] = static_cast<std::uint8_t>(word >> 24);
        }
    }
    picture.MarkAllDirty();
    return picture;
}

void RenderDevice::Present() {
    ClearIfPending();
    Flush();
    if (window != nullptr) {
        SDL_RenderPresent(renderer);
    } else {
        SDL_RenderFlush(renderer);
    }
    textures->EvictExpired();
}

void RenderDevice::DrawBackdrop(PixelSize output, const Rect& shown) {
    const SDL_Color color = ToSdlColor(backdrop.color);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer);
    const bool isCovered = shown.width >= static_cast<float>(output.width) && shown.height >= static_cast<float>(output.height);
    if (!backdrop.picture || isCovered) return;
    const TexturePlacement* placed = textures->Prepare(backdrop.picture);
    if (placed == nullptr) return;
    // Areas count from the bottom; the renderer's from the top.
    const Rect cover = CoverArea({backdrop.picture->Width(), backdrop.picture->Height()}, output);
    const SDL_FRect area{cover.x, static_cast<float>(output.height) - cover.y - cover.height, cover.width, cover.height};
    const SDL_Rect source{placed->x, placed->y, backdrop.picture->Width(), backdrop.picture->Height()};
    JoinNone();
    SDL_SetTextureColorMod(placed->page, 255, 255, 255);
    SDL_SetTextureAlphaMod(placed->page, 255);
    SDL_RenderCopyF(renderer, placed->page, &source, &area);
}

std::shared_ptr<Texture> RenderDevice::Letterboxed(const std::shared_ptr<Texture>& scene, PixelSize output,
                                                   const Backdrop& backdrop) {
    if (!scene) return nullptr;
    std::unique_ptr<RenderDevice> screen = CreateHeadless(output.width, output.height);
    if (!screen) return nullptr;
    screen->SetBackdrop(backdrop);
    screen->DrawBackdrop(output, Letterbox::Fit({scene->Width(), scene->Height()}, output).Area());
    // The scene is opaque: copied, not blended, on a texture of its own.
    SDL_Texture* picture = SDL_CreateTexture(screen->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             scene->Width(), scene->Height());
    if (picture == nullptr) {
        Log::Error(std::string("cannot compose the letterboxed screen: ") + SDL_GetError());
        return nullptr;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(scene->Width()) * 4;
    std::vector<std::uint8_t> topDown(rowBytes * static_cast<std::size_t>(scene->Height()));
    for (int row = 0; row < scene->Height(); ++row) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(row) * rowBytes,
                    scene->Pixels().data() + static_cast<std::size_t>(scene->Height() - 1 - row) * rowBytes, rowBytes);
    }
    SDL_UpdateTexture(picture, nullptr, topDown.data(), static_cast<int>(rowBytes));
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    const Rect shown = Letterbox::Fit({scene->Width(), scene->Height()}, output).Area();
    const SDL_FRect area{shown.x, static_cast<float>(output.height) - shown.y - shown.height, shown.width, shown.height};
    SDL_RenderCopyF(screen->renderer, picture, nullptr, &area);
    std::shared_ptr<Texture> composed = std::make_shared<Texture>(screen->CaptureScreen());
    SDL_DestroyTexture(picture);
    return composed;
}

}  // namespace pelmora
