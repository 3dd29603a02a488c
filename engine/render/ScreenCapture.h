#pragma once
// Game code's way to read the drawn screen (the final picture). Either ask ahead for this
// frame's pixels:
//     ScreenCapture::RequestCapture([this](std::shared_ptr<Texture> picture) { ... });
// or wait for the end of the frame in a sequence and take them then:
//     HideControls(); co_await EndOfFrame(); auto picture = ScreenCapture::CaptureScreenshotAsTexture();
// Both give an RGBA8 texture of the output's size, bottom row first, or nullptr (logged) when
// the engine has no renderer.

#include <functional>
#include <memory>

#include "engine/resources/Texture.h"

namespace pelmora {

class ScreenCapture {
public:
    static void RequestCapture(std::function<void(std::shared_ptr<Texture>)> callback);
    static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
};

}  // namespace pelmora
