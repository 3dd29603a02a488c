#include "scenes/common/GameBackdrop.h"

#include "engine/resources/Resources.h"
#include "engine/ui/UiKit.h"

namespace pelmora {

Backdrop GameBackdrop() {
    return {.color = {0.74f, 0.62f, 1.0f, 1.0f}, .picture = Resources::LoadTexture(UiSheets::backdrop)};
}

}  // namespace pelmora
