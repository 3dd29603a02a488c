#include "kit/IntroLoading.h"

#include "engine/core/Engine.h"

namespace pelmora {

void IntroLoading::LoadSpashScreen() { GetEngine().LoadScene("Splash"); }

}  // namespace pelmora
