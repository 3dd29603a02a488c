#include "app/WindowSession.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace pelmora {

WindowSession::WindowSession(SDL_Window* sessionWindow) : window(sessionWindow) {}

void WindowSession::Forward(const SDL_Event& event) {
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    // The window's own pixels: the renderer's output size would be its scene target's.
    SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
    const Vector2 pixelsPerPoint{pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.0f,
                                 pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.0f};
    Input::HandleSdlEvent(event, pixelsPerPoint, pointsHigh);
}

bool WindowSession::WaitWhileMinimised() {
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
            return true;
        }
    }
    return true;
}

void WindowSession::BeginFrame(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.RequestQuit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            if (!WaitWhileMinimised()) engine.RequestQuit();
            continue;
        }
        Forward(event);
    }
}

}  // namespace pelmora
