#pragma once
// The window's side of each frame: pumps SDL's events before input, hands pointer, touch and
// key events to Input, ends the game on the window's close button, and holds the loop while the
// window is minimised (no frames, no game time beyond one clamped step when it returns).
// F11 and Alt+Enter switch between the window and the whole screen; the game never sees them.
// It also gives the window the game's icon, and remembers where the player left the window.

#include <optional>

#include "app/WindowPlacement.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/RenderDevice.h"

struct SDL_Window;
union SDL_Event;

namespace pelmora {

class WindowSession : public EngineSystem {
public:
    explicit WindowSession(SDL_Window* window);
    // Writes the window's last place and size to the settings, for the next start.
    ~WindowSession() override;

    // The desktop's name for the game's windows, the same as its desktop entry's, so that task
    // bars group the window with its launcher and show its icon. Set before the video starts.
    static constexpr const char* applicationId = "org.pelmora.Pelmora";
    static void NameTheApplication();
    // Where and how big the first window opens: the size asked for, or the place the player left
    // it, or the largest 9:16 window that fits the screen's usable area.
    static WindowSettings FirstWindow(std::optional<PixelSize> requested);

    void BeginFrame(Engine& engine) override;

private:
    // Blocks until the window is restored; false when the player closed it meanwhile.
    bool WaitWhileMinimised();
    void Forward(const SDL_Event& event);
    // True when the event was a fullscreen key, now handled.
    bool SwitchFullscreenOn(const SDL_Event& event);
    void SetIcon();
    // The window's frame and inner size while it is a plain window (not maximised or on the
    // whole screen, whose sizes are the screen's, not the player's choice).
    void NoteNormalPlace();

    SDL_Window* window;
    std::optional<RememberedWindow> normalPlace;
};

}  // namespace pelmora
