#pragma once
// The window's side of each frame: pumps SDL's events before input, hands pointer, touch and
// key events to Input, ends the game on the window's close button, and holds the loop while the
// window is minimised (no frames, no game time beyond one clamped step when it returns).
// F11 and Alt+Enter switch between the window and the whole screen; the game never sees them.

#include "engine/core/EngineSystem.h"

struct SDL_Window;
union SDL_Event;

namespace pelmora {

class WindowSession : public EngineSystem {
public:
    explicit WindowSession(SDL_Window* window);

    void BeginFrame(Engine& engine) override;

private:
    // Blocks until the window is restored; false when the player closed it meanwhile.
    bool WaitWhileMinimised();
    void Forward(const SDL_Event& event);
    // True when the event was a fullscreen key, now handled.
    bool SwitchFullscreenOn(const SDL_Event& event);

    SDL_Window* window;
};

}  // namespace pelmora
