/*
 * Drops cached images nothing else holds after a scene load.
 */
#include "engine/resources/UnusedImageRelease.h"

#include "engine/resources/Resources.h"

namespace pelmora {

void UnusedImageRelease::OnSceneLoaded(Engine&, Scene&) { Resources::ReleaseUnused(); }

}  // namespace pelmora
