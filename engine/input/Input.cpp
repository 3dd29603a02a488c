#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/ui/Screen.h"

namespace pelmora {

Input::State Input::state;

// SDL's "Escape" and a caller's "ESCAPE" both become "escape", the spelling the key sets hold. The
// unsigned char parameter matters, since tolower is undefined for negative char values.
std::string Input::KeyName(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return lowered;
}

bool Input::GetKey(std::string_view name) { return state.keysHeld.contains(KeyName(name)); }
bool Input::GetKeyDown(std::string_view name) { return state.keysDown.contains(KeyName(name)); }
bool Input::GetKeyUp(std::string_view name) { return state.keysUp.contains(KeyName(name)); }

void Input::Queue(QueuedEvent event) { state.queue.push_back(std::move(event)); }

// Mapped when queued, so an event that waits a frame keeps the letterbox it arrived under.
Vector2 Input::ToScene(Vector2 outputPoint) { return Screen::Letterboxing().OutputToScene(outputPoint); }

void Input::InjectPointerDown(Vector2 outputPoint) { Queue({EventKind::PointerDown, ToScene(outputPoint), {}}); }
void Input::InjectPointerMove(Vector2 outputPoint) { Queue({EventKind::PointerMove, ToScene(outputPoint), {}}); }
void Input::InjectPointerUp(Vector2 outputPoint) { Queue({EventKind::PointerUp, ToScene(outputPoint), {}}); }
void Input::InjectKeyDown(std::string_view name) { Queue({EventKind::KeyDown, {}, KeyName(name)}); }
void Input::InjectKeyUp(std::string_view name) { Queue({EventKind::KeyUp, {}, KeyName(name)}); }

void Input::HandleSdlEvent(const SDL_Event& event, Vector2 pixelsPerPoint, int windowHeightInPoints) {
    const auto mousePoint = [&](int x, int y) {
        // SDL counts y down from the top. In a window 600 points high at 2 pixels per point, y =
        // 100 becomes (600 - 100) * 2 = 1000.
        return ToScene({static_cast<float>(x) * pixelsPerPoint.x,
                        static_cast<float>(windowHeightInPoints - y) * pixelsPerPoint.y});
    };
    // SDL gives touches as fractions of the window, so they are scaled by its size in points and
    // then to pixels. If the window is not found, the size stays 0 and the point falls on the
    // output origin.
    const auto touchPoint = [&](float x, float y) {
        int windowWidth = 0;
        int windowHeight = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) {
            SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        }
        return ToScene({x * static_cast<float>(windowWidth) * pixelsPerPoint.x,
                        (1.0f - y) * static_cast<float>(windowHeight) * pixelsPerPoint.y});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Fingers come as touch events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            Queue({event.type == SDL_MOUSEBUTTONDOWN ? EventKind::PointerDown : EventKind::PointerUp,
                   mousePoint(event.button.x, event.button.y), {}});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue({EventKind::PointerMove, mousePoint(event.motion.x, event.motion.y), {}});
            return;
        case SDL_FINGERDOWN: {
            const Vector2 point = touchPoint(event.tfinger.x, event.tfinger.y);
            if (state.pointerFinger >= 0) {
                if (!state.isMultiTouchEnabled) return;
                // The release must be queued before the new press, because Apply ignores a press
                // while the pointer is held.
                Queue({EventKind::PointerUp, state.pointerPosition, {}});
            }
            // Ownership changes as the event arrives, not when it is applied, so the finger's next
            // events in the same batch are recognised.
            state.pointerFinger = event.tfinger.fingerId;
            Queue({EventKind::PointerDown, point, {}});
            return;
        }
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId != state.pointerFinger) return;
            Queue({EventKind::PointerMove, touchPoint(event.tfinger.x, event.tfinger.y), {}});
            return;
        case SDL_FINGERUP:
            // A finger that lost the pointer to another, or never had it, lifts without effect.
            if (event.tfinger.fingerId != state.pointerFinger) return;
            state.pointerFinger = -1;
            Queue({EventKind::PointerUp, touchPoint(event.tfinger.x, event.tfinger.y), {}});
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key are dropped, leaving one press until its release.
            if (event.key.repeat) return;
            // Android's back button is Escape to the game.
            const SDL_Keycode code = event.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.key.keysym.sym;
            const char* name = SDL_GetKeyName(code);
            if (!name || !*name) return;
            Queue({event.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp, {}, KeyName(name)});
            return;
        }
        default: return;
    }
}

// A tap whose press and release arrive together takes two frames: the press sets pointerWentDown,
// and the release waits until BeginFrame clears it. Two such taps take four frames. Moves change
// no flag and need not wait.
bool Input::MustWaitForNextFrame(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::PointerDown:
        case EventKind::PointerUp: return state.pointerWentDown || state.pointerWentUp;
        case EventKind::PointerMove: return false;
        case EventKind::KeyDown:
        case EventKind::KeyUp: return state.keysDown.contains(event.key) || state.keysUp.contains(event.key);
    }
    return false;
}

void Input::Apply(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::PointerDown:
            // A mouse press while a finger holds the pointer, for example, changes nothing, not
            // even the position.
            if (state.isPointerHeld) return;
            state.pointerPosition = event.position;
            state.isPointerHeld = true;
            state.pointerWentDown = true;
            state.isPressTakenByUi = false;
            return;
        case EventKind::PointerMove: state.pointerPosition = event.position; return;
        case EventKind::PointerUp:
            if (!state.isPointerHeld) return;
            state.pointerPosition = event.position;
            state.isPointerHeld = false;
            state.pointerWentUp = true;
            return;
        case EventKind::KeyDown:
            // GetKeyDown reports only a real change: insert says whether the key was up before,
            // and below, erase says whether it was held.
            if (state.keysHeld.insert(event.key).second) state.keysDown.insert(event.key);
            return;
        case EventKind::KeyUp:
            if (state.keysHeld.erase(event.key) > 0) state.keysUp.insert(event.key);
            return;
    }
}

void Input::BeginFrame() {
    // What ended last frame is over; a press taken by the UI stays taken until its release frame.
    if (!state.isPointerHeld && !state.pointerWentDown) state.isPressTakenByUi = false;
    state.pointerWentDown = false;
    state.pointerWentUp = false;
    state.keysDown.clear();
    state.keysUp.clear();
    while (state.queueHead < state.queue.size() && !MustWaitForNextFrame(state.queue[state.queueHead])) {
        // A copy: applying may queue more, which can move the storage.
        const QueuedEvent event = state.queue[state.queueHead++];
        Apply(event);
    }
    state.queue.erase(state.queue.begin(), state.queue.begin() + static_cast<std::ptrdiff_t>(state.queueHead));
    state.queueHead = 0;
}

// This also drops queued events and turns multi-touch back on, its default.
void Input::Reset() { state = State{}; }

}  // namespace pelmora
