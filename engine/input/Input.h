#pragma once
// The player's input as of the frame being run: one pointer (the mouse, or the first finger),
// the keyboard by key name, and the back key (Escape; Android's back button arrives as Escape).
// Screen points are pixels with the origin bottom-left and y up (Screen.h). Events arrive in
// output pixels (where the finger touches the window) and are mapped into the scene through the
// letterbox as they are queued; what the game reads is always in the scene's own pixels.
//
// Everything reaches the game through one queue: the window's SDL events and the injected
// events of the test harness and autoplay take the same path, so a test taps exactly as a
// finger does. The InputSystem applies the queue at the start of each frame; a press and its
// release never land in the same frame (the release waits for the next one), so every press is
// seen by the code that polls for it.

#include <set>
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/Vector.h"

union SDL_Event;

namespace pelmora {

class Input {
public:
    static constexpr const char* backKey = "escape";

    // Pointer, in the scene's pixels.
    static Vector2 PointerPosition() { return state.pointerPosition; }
    static bool IsPointerHeld() { return state.isPointerHeld; }
    static bool PointerWentDown() { return state.pointerWentDown; }
    static bool PointerWentUp() { return state.pointerWentUp; }
    // The press held now (or released this frame) was taken by a UI control, so world colliders
    // must leave it alone.
    static bool IsPressTakenByUi() { return state.isPressTakenByUi; }

    // Keys by name, any case: "b", "escape", "space", "return", "left".
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool BackKeyDown() { return GetKeyDown(backKey); }
    static bool BackKeyUp() { return GetKeyUp(backKey); }
    // For a layer that owns the back key for now (a full-screen ad card): true when it went up
    // this frame, and from then on nobody else sees that release.
    static bool TakeBackKeyUp() { return state.keysUp.erase(backKey) > 0; }

    // Off: the first finger down drives the pointer and later fingers are ignored until it
    // lifts. On: a finger that lands while another is down takes the pointer over (released
    // where the old one was, then pressed where the new one is), as a second hand would.
    static bool IsMultiTouchEnabled() { return state.isMultiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { state.isMultiTouchEnabled = enabled; }

    // The harness's and autoplay's fingers and keys; points in output pixels, as a finger on the
    // window would give them.
    static void InjectPointerDown(Vector2 outputPoint);
    static void InjectPointerMove(Vector2 outputPoint);
    static void InjectPointerUp(Vector2 outputPoint);
    static void InjectKeyDown(std::string_view name);
    static void InjectKeyUp(std::string_view name);

    // A window event: mouse, touch and keys are queued, the rest ignored. Mouse coordinates are
    // in window points; `pixelsPerPoint` converts them to output pixels on high-DPI screens, and
    // the window's height in points flips y.
    static void HandleSdlEvent(const SDL_Event& event, Vector2 pixelsPerPoint, int windowHeightInPoints);

    // The InputSystem's calls.
    static void BeginFrame();
    static void MarkPressTakenByUi() { state.isPressTakenByUi = true; }
    // Forgets everything (a new engine, a new test).
    static void Reset();

private:
    enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct QueuedEvent {
        EventKind kind;
        Vector2 position{};
        std::string key;
    };
    struct State {
        Vector2 pointerPosition{};
        bool isPointerHeld = false;
        bool pointerWentDown = false;
        bool pointerWentUp = false;
        bool isPressTakenByUi = false;
        bool isMultiTouchEnabled = true;
        std::set<std::string> keysHeld;
        std::set<std::string> keysDown;
        std::set<std::string> keysUp;
        // Applied from queueHead on, the applied ones dropped after each frame's pass: a steady
        // stream of events reuses the same storage instead of allocating as a deque's blocks do.
        std::vector<QueuedEvent> queue;
        std::size_t queueHead = 0;
        // The SDL finger that drives the pointer; -1 when no finger does.
        long long pointerFinger = -1;
    };

    static std::string KeyName(std::string_view name);
    static Vector2 ToScene(Vector2 outputPoint);
    static void Queue(QueuedEvent event);
    // Whether applying the event would be a second change of the same button or key this frame.
    static bool MustWaitForNextFrame(const QueuedEvent& event);
    static void Apply(const QueuedEvent& event);

    static State state;
};

}  // namespace pelmora
