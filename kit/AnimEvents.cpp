#include "kit/AnimEvents.h"

#include "engine/core/Engine.h"

namespace pelmora {

void AnimEvents::LoadScene() { GetEngine().LoadScene("Loading"); }

}  // namespace pelmora
