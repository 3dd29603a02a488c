#pragma once
// The screen the game sees and the output it is shown on.
//
// The scene's screen (Width, Height) is what the camera, the canvas and the pointer work in: the
// 1080 x 1920 portrait reference, whatever the window's shape, so logic sees the same screen
// whether or not a frame is drawn and a captured picture is always the whole scene. The output
// (the window's drawable, or the headless screen a screenshot shows) may have any shape: the
// scene is letterboxed onto it over a backdrop, and pointer events arriving in output pixels are
// mapped back through the same letterbox (Input does it), so a tap lands where the scene shows.
//
// Screen points throughout the engine's game-facing API are pixels with the origin at the
// bottom-left corner and y growing upwards, like world coordinates.

#include "engine/ui/Letterbox.h"

namespace pelmora {

class Screen {
public:
    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

    static int Width() { return width; }
    static int Height() { return height; }
    // Sizes below one pixel are taken as one, so nothing divides by zero.
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }

    static int OutputWidth() { return outputWidth; }
    static int OutputHeight() { return outputHeight; }
    static void SetOutputSize(int newWidth, int newHeight) {
        outputWidth = newWidth < 1 ? 1 : newWidth;
        outputHeight = newHeight < 1 ? 1 : newHeight;
    }
    // Where the scene shows on the output.
    static Letterbox Letterboxing() { return Letterbox::Fit({width, height}, {outputWidth, outputHeight}); }

private:
    static inline int width = defaultWidth;
    static inline int height = defaultHeight;
    static inline int outputWidth = defaultWidth;
    static inline int outputHeight = defaultHeight;
};

}  // namespace pelmora
