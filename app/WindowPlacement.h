#pragma once
// Where the window opens: the size and spot the player left it at, when that still fits the
// screen, else the largest 9:16 window the screen's usable area holds (panels and docks left
// out), centred. Kept apart from SDL so the arithmetic is tested on its own.

#include <optional>

#include "engine/ui/Letterbox.h"

namespace pelmora {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// The frame's rectangle (title bar and borders included, as the window manager drew them) and
// the window's own size inside it.
struct RememberedWindow {
    WindowRect frame;
    PixelSize inner;
};

struct WindowPlacementInput {
    // The display's area that windows may take, in points.
    WindowRect usable;
    // The player's window at the end of the last run.
    std::optional<RememberedWindow> remembered;
    // --size: the inner size the player asked for.
    std::optional<PixelSize> requested;
};

// The window's outer rectangle (its frame included) to aim for, and the inner size to ask SDL for.
struct WindowPlacement {
    WindowRect frame;
    PixelSize inner;
};

// Room kept for a window manager's title bar and borders, which SDL does not count in a window's
// size: the largest common title bars are about 46 points high.
constexpr int titleBarAllowance = 48;
constexpr int borderAllowance = 8;
// The game's own default, also the largest first window: big enough to play, small enough to sit
// beside other windows.
constexpr PixelSize defaultWindowSize{540, 960};
constexpr PixelSize smallestWindowSize{270, 480};

WindowPlacement PlaceWindow(const WindowPlacementInput& input);

}  // namespace pelmora
