#include "engine/resources/LaterAssets.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace pelmora {

bool LaterAssetsArrived() {
#ifdef __EMSCRIPTEN__
    // The page sets it once the package is in the page's files; it never goes back.
    static bool arrived = false;
    if (!arrived) arrived = EM_ASM_INT({ return Module.laterAssetsArrived ? 1 : 0; }) != 0;
    return arrived;
#else
    return true;
#endif
}

}  // namespace pelmora
