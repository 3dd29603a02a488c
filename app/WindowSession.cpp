#include "app/WindowSession.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

// The settings keys of the window's last place: its frame, then its inner size.
constexpr const char* placeKeys[] = {"WindowX", "WindowY", "WindowFrameWidth", "WindowFrameHeight",
                                     "WindowWidth", "WindowHeight"};

std::optional<RememberedWindow> RememberedPlace() {
    int values[std::size(placeKeys)] = {};
    for (std::size_t index = 0; index < std::size(placeKeys); ++index) {
        if (!Settings::HasKey(placeKeys[index])) return std::nullopt;
        values[index] = Settings::GetInt(placeKeys[index]);
    }
    return RememberedWindow{.frame = {values[0], values[1], values[2], values[3]}, .inner = {values[4], values[5]}};
}

}  // namespace

WindowSession::WindowSession(SDL_Window* sessionWindow) : window(sessionWindow) {
    SetIcon();
    NoteNormalPlace();
}

WindowSession::~WindowSession() {
#ifndef __EMSCRIPTEN__
    // The window may be gone by now: what the events last said is kept.
    if (!normalPlace) return;
    const WindowRect& frame = normalPlace->frame;
    const int values[] = {frame.x, frame.y, frame.width, frame.height, normalPlace->inner.width, normalPlace->inner.height};
    for (std::size_t index = 0; index < std::size(placeKeys); ++index) Settings::SetInt(placeKeys[index], values[index]);
    Settings::Save();
#endif
}

void WindowSession::NameTheApplication() {
    // X11 takes it as WM_CLASS, Wayland as the app id; a value the player set is kept.
    setenv("SDL_VIDEO_X11_WMCLASS", applicationId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId, 0);
}

WindowSettings WindowSession::FirstWindow(std::optional<PixelSize> requested) {
    WindowSettings settings;
    SDL_Rect usable{};
    // Counted, so the device's own start of the video system below finds it running.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        Log::Warning(std::string("the screen's usable area is unknown (") + SDL_GetError() + "); the window opens centred");
        if (requested) {
            settings.width = requested->width;
            settings.height = requested->height;
        }
        return settings;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const WindowPlacement placement = PlaceWindow({.usable = {usable.x, usable.y, usable.w, usable.h},
                                                   .remembered = RememberedPlace(),
                                                   .requested = requested});
    settings.width = placement.inner.width;
    settings.height = placement.inner.height;
    settings.position = WindowPosition{placement.frame.x, placement.frame.y};
    return settings;
}

void WindowSession::SetIcon() {
    const std::shared_ptr<Texture> icon = Resources::Load<Texture>("UI/windowIcon");
    if (!icon) return;
    // The texture's rows run from the bottom up; a surface's from the top down.
    const int rowBytes = icon->Width() * 4;
    std::vector<std::uint8_t> topDown(icon->Pixels().size());
    for (int row = 0; row < icon->Height(); ++row) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(row) * rowBytes,
                    icon->Pixels().data() + static_cast<std::size_t>(icon->Height() - 1 - row) * rowBytes, rowBytes);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon->Width(), icon->Height(), 32,
                                                              rowBytes, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("the window's icon cannot be made: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void WindowSession::NoteNormalPlace() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // Unknown borders (no window manager yet) count as none.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    RememberedWindow place;
    SDL_GetWindowPosition(window, &place.frame.x, &place.frame.y);
    SDL_GetWindowSize(window, &place.inner.width, &place.inner.height);
    place.frame.x -= left;
    place.frame.y -= top;
    place.frame.width = place.inner.width + left + right;
    place.frame.height = place.inner.height + top + bottom;
    normalPlace = place;
}

void WindowSession::Forward(const SDL_Event& event) {
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    // The window's own pixels: the renderer's output size would be its scene target's.
    SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
    // A window 540 points wide with 1080 pixels gives 2. A size of zero falls back to 1, which
    // avoids a division by zero.
    const Vector2 pixelsPerPoint{
        pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.0f,
        pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.0f};
    Input::HandleSdlEvent(event, pixelsPerPoint, pointsHigh);
}

bool WindowSession::SwitchFullscreenOn(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keysym key = event.key.keysym;
    const bool isFullscreenKey = key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
    if (!isFullscreenKey) return false;
    // Switch on the press only; the release and a held key's repeats are swallowed too.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        // This mask includes the plain SDL_WINDOW_FULLSCREEN bit, so either kind of fullscreen
        // counts as on.
        const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        // The desktop's own resolution: no mode switch, and the letterbox fits any screen shape.
        if (SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warning(std::string("cannot switch the window to or from the whole screen: ") + SDL_GetError());
        } else {
            Log::Debug(isFullscreen ? "window: back from the whole screen" : "window: on the whole screen");
        }
    }
    // True even if the switch failed, so the key still does not reach the game.
    return true;
}

bool WindowSession::WaitWhileMinimised() {
    SDL_Event event;
    // Sleeps between events instead of polling; events that match neither test are dropped.
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
            return true;
        }
    }
    // Reached when SDL_WaitEvent itself fails: the game then plays on rather than quitting.
    return true;
}

void WindowSession::BeginFrame(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.RequestQuit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            NoteNormalPlace();
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            if (!WaitWhileMinimised()) engine.RequestQuit();
            continue;
        }
        if (SwitchFullscreenOn(event)) continue;
        Forward(event);
    }
}

}  // namespace pelmora
