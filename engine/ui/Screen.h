#pragma once
// The output's size in pixels, for code that converts between screen points and the world (the
// camera, the canvas scaler, the pointer). The renderer keeps it current; headless runs keep the
// 1080 x 1920 portrait default, so logic sees the same screen whether or not a frame is drawn.
//
// Screen points throughout the engine's game-facing API are pixels with the origin at the
// bottom-left corner and y growing upwards, like world coordinates.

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

private:
    static inline int width = defaultWidth;
    static inline int height = defaultHeight;
};

}  // namespace pelmora
