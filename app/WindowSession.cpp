/*
 * Empties SDL's event queue at the start of each frame. Each event is tried in turn as a quit, a
 * minimise and a fullscreen key, and what is left goes to Input with the window's current scale.
 */
#include "app/WindowSession.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace pelmora {

// The window is only borrowed; nothing in this class destroys it.
WindowSession::WindowSession(SDL_Window* sessionWindow) : window(sessionWindow) {}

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
            // The rest of the queue is still drained after a quit request.
            continue;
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
