#pragma once
// After each scene load, lets go of the cached images the new scene does not use, so memory
// follows the scene on screen rather than every scene the run has shown. Each image is a block
// of its own that goes back to the system when freed (MemoryPolicy); its GPU copy goes with the
// renderer's own clean-up after the load.

#include "engine/core/EngineSystem.h"

namespace pelmora {

class UnusedImageRelease : public EngineSystem {
public:
    void OnSceneLoaded(Engine& engine, Scene& scene) override;
};

}  // namespace pelmora
