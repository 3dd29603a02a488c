#pragma once
// The engine's frame systems in their one valid order, shared by the game and the test harness so
// both run the same frame: input, UI routing, collider presses (after the UI, so a press a button
// took never reaches a collider behind it), animation, audio, drawing; and after each scene load
// the release of the images the new scene does not use.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"

namespace pelmora {

// Adds every system; the audio device is the mixer in a window and a silent one headless.
SceneRenderer& InstallEngineLayers(Engine& engine, std::unique_ptr<AudioDevice> audioDevice);

}  // namespace pelmora
