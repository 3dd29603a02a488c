#pragma once
// The drawing device under the scene graph and the UI: draw commands in scene pixels (origin
// top-left, y down), on a window or on a headless software surface that renders byte-identical
// frames. Both back ends run the same drawing code; only creation, capture and present differ.
//
// Draws come from texture pages (TextureCache). On a GPU, quads that follow one another from one
// page go out as one geometry call, in the order they were drawn; a clip change or another page
// ends the run. A window draws the scene straight onto its drawable through the letterbox, so a
// frame binds no other target; the scene-sized target is drawn only for a picture. The software
// renderer copies each quad as it comes (its cost is pixels, not calls) and counts the runs a
// GPU would draw, so the figures are the same on both.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Rect;
struct SDL_Vertex;

namespace pelmora {

struct RotatedCopy;

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A sprite placed by its destination rectangle before rotation.
struct SpritePlacement {
    float centerX = 0.0f;
    float centerY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // Counter-clockwise as seen on screen, like a world rotation about +z.
    float rotationDegrees = 0.0f;
    // The rotation point as a fraction of the destination, (0, 0) its bottom-left corner.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    Color tint{};
    // Mirrored objects; the fill below stays in the sprite's own space and mirrors with it.
    bool flipX = false;
    bool flipY = false;
    // Horizontal fill from the sprite's left edge, 0..1 (progress bars).
    float fillAmount = 1.0f;
};

// A sprite stretched onto any four screen points (skewed or non-uniformly scaled objects).
struct SpriteQuad {
    // Where the sprite's bottom-left, bottom-right, top-right and top-left corners land.
    std::array<ScreenPoint, 4> corners;
    Color tint{};
    bool flipX = false;
    bool flipY = false;
    float fillAmount = 1.0f;
};

// What a frame cost the GPU: geometry calls and copies, and bytes sent up.
struct FrameDraws {
    int draws = 0;
    // The texture pages those drew from.
    int pages = 0;
    std::uint64_t bytesUploaded = 0;
};

struct WindowPosition {
    int x = 0;
    int y = 0;
};

struct WindowSettings {
    const char* title = "Pelmora";
    // The window, in window points.
    int width = 540;
    int height = 960;
    // Where the window manager's frame goes; unset: centred on the screen.
    std::optional<WindowPosition> position{};
    // Smaller, and the buttons a child taps shrink below a fingertip.
    int minimumWidth = 270;
    int minimumHeight = 480;
    // What every frame is drawn at, whatever the window's shape; shown letterboxed in the window.
    int sceneWidth = 1080;
    int sceneHeight = 1920;
};

// What shows around a letterboxed scene: the colour, and a picture scaled to cover the output.
struct Backdrop {
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture> picture;
};

class RenderDevice {
public:
    // A resizable, high-DPI aware window with the default accelerated renderer and vsync, drawing
    // each frame letterboxed over the backdrop; nullptr (logged) when no window can be made.
    static std::unique_ptr<RenderDevice> CreateWindowed(const WindowSettings& settings = {});
    // Why no window can be shown here (no display, or only SDL's invisible offscreen and dummy
    // drivers, which SDL picks by itself when there is none), or nullopt when one can.
    static std::optional<std::string> DisplayProblem();
    // A software renderer drawing into an RGBA surface of this size; nullptr (logged) on failure.
    static std::unique_ptr<RenderDevice> CreateHeadless(int width = 1080, int height = 1920);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The size frames are drawn at, in pixels: the surface, or the window's scene.
    int OutputWidth() const;
    int OutputHeight() const;
    // The window's drawable in pixels (larger than its points on high-DPI); headless, the surface.
    PixelSize DisplaySize() const;
    bool IsHeadless() const { return surface != nullptr; }
    void SetBackdrop(Backdrop newBackdrop) { backdrop = std::move(newBackdrop); }

    // The scene picture as the output shows it: letterboxed into an output of this size over the
    // backdrop, drawn on a software surface of its own; nullptr (logged) on failure.
    static std::shared_ptr<Texture> Letterboxed(const std::shared_ptr<Texture>& scene, PixelSize output,
                                                const Backdrop& backdrop);

    // Frees GPU copies of dead textures, uploads some of what is queued ahead, clears to the
    // colour and forgets any clip left over from the last frame. The clear waits for the first
    // draw: an opaque fill over the whole output takes its place.
    void BeginFrame(const Color& clearColor);
    // Carries out what is still waiting (the clear of a frame that drew nothing, the last run).
    void EndFrame();
    // A window draws the frames that follow into the scene-sized picture target instead of onto
    // the screen, until EndPicture; headless, both do nothing (the surface is the scene).
    // False (logged) when the target cannot be made.
    bool BeginPicture();
    void EndPicture();
    // The figures of the frame that EndFrame last ended.
    FrameDraws LastFrameDraws() const { return lastFrame; }
    void DrawSprite(const Sprite& sprite, const SpritePlacement& placement);
    void DrawSpriteQuad(const Sprite& sprite, const SpriteQuad& quad);
    // A sprite with borders keeps its corners unscaled and stretches edges and centre (pop-up
    // frames); borders shrink in proportion when the destination is smaller than they are.
    void DrawNineSlice(const Sprite& sprite, const ScreenRect& destination, const Color& tint = {});
    // The whole texture into the rectangle (raw images, the captured picture).
    void DrawTexture(const std::shared_ptr<Texture>& texture, const ScreenRect& destination, const Color& tint = {});
    // Alpha-blended rectangle (dimmers, overlays); opaque ones are written without blending.
    void FillRect(const ScreenRect& rectangle, const Color& color);

    // Clips are nested: each new one is intersected with the current one.
    void PushClip(const ScreenRect& rectangle);
    void PopClip();

    // The drawn frame as an RGBA8 texture, bottom row first like every Texture. Call it after
    // the frame's draws and before Present; a window reads its picture target.
    Texture CaptureScreen();
    // The same into a picture of the output's size, reusing its pixels (and marking them all
    // dirty); false (logged) when the sizes differ.
    bool CaptureScreenInto(Texture& picture);
    // A window's picture target as the GPU holds it (rows top-down, ARGB8888 words), for a
    // thread to turn into a picture (PictureFromTarget); empty (logged) on failure.
    std::vector<std::uint32_t> ReadPictureTarget();
    static Texture PictureFromTarget(const std::vector<std::uint32_t>& words, PixelSize size);
    // Shows the frame letterboxed over the backdrop (window) or finishes it (headless), then frees
    // GPU copies of dead textures.
    void Present();

    TextureCache& Textures() { return *textures; }
    // For benchmarks that compare against straight SDL calls on the same renderer.
    SDL_Renderer* NativeRenderer() const { return renderer; }
    // The headless output surface; nullptr on a window.
    SDL_Surface* NativeSurface() const { return surface; }

private:
    RenderDevice(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

    // Fills the renderer's whole current target with the backdrop colour and picture, as they show
    // around a scene letterboxed into it.
    void DrawBackdrop(PixelSize output, const Rect& shown);
    // A window: the screen with its backdrop and letterbox, or the picture target.
    void SelectTarget();
    // The target, viewport, scale and clip of what is being drawn, after a page's growth.
    void RestoreTarget();
    // Scene pixels onto the letterbox's whole pixels of an output this size.
    void ApplyLetterbox(PixelSize output);
    // Starts a run of the page's quads unless the last run is of the same page.
    void Join(const TexturePlacement& placed);
    // A draw of no page's (a fill before any page exists, the backdrop).
    void JoinNone();
    // Hands the run over to the renderer.
    void Flush();
    void AddQuad(const TexturePlacement& page, const SDL_Vertex (&vertices)[4]);
    bool IsBatching() const { return surface == nullptr; }
    void ApplyClip();
    void ClearIfPending();
    // Headless, a turned sprite is drawn onto the surface directly: SDL's software rotation
    // costs several plain copies.
    void DrawTurned(const Texture& texture, const RotatedCopy& copy);
    bool IsClippedAway() const;
    // Draws the source rectangle (storage coordinates, y from the bottom) into the destination.
    void Copy(const std::shared_ptr<Texture>& texture, const PixelRect& source, const ScreenRect& destination,
              const Color& tint, float rotationDegrees, ScreenPoint rotationCenter, bool flipX, bool flipY);

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Windows only: the scene's picture, drawn only when one is asked for.
    SDL_Texture* pictureTarget = nullptr;
    bool isDrawingPicture = false;
    PixelSize sceneSize{};
    Backdrop backdrop;
    // Owned apart so it can be emptied before the renderer that made its textures goes.
    std::unique_ptr<TextureCache> textures;
    struct ClipRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::vector<ClipRect> clips;
    std::optional<Color> pendingClear;
    std::vector<std::uint8_t> captureBuffer;
    // The run being gathered: its page (also on the software renderer, which only counts) and,
    // on a GPU, its quads.
    SDL_Texture* runPage = nullptr;
    const void* runKey = nullptr;
    std::vector<SDL_Vertex> runVertices;
    std::vector<int> runIndices;
    FrameDraws frame;
    FrameDraws lastFrame;
    std::vector<const void*> framePages;
    std::uint64_t uploadedBeforeFrame = 0;
};

}  // namespace pelmora
