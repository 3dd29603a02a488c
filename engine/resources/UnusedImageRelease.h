#pragma once
// After each scene load, lets go of the cached images the new scene does not use, so memory
// follows the scene on screen rather than every scene the run has shown, and returns the freed
// memory to the system. Their GPU copies go with the next drawn frame.

#include "engine/core/EngineSystem.h"

namespace pelmora {

class UnusedImageRelease : public EngineSystem {
public:
    void OnSceneLoaded(Engine& engine, Scene& scene) override;
};

}  // namespace pelmora
