#include "scenes/common/GameBackdrop.h"

#include "engine/resources/Resources.h"
#include "engine/ui/UiKit.h"

namespace pelmora {

Backdrop GameBackdrop(bool withPicture) {
    return {.color = {0.74f, 0.62f, 1.0f, 1.0f}, .picture = withPicture ? Resources::LoadTexture(UiSheets::backdrop) : nullptr};
}

}  // namespace pelmora
