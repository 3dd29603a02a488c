#pragma once
// A scene's holder of the item configuration reference; nothing reads it.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace pelmora {

class SceneController : public Component {
public:
    std::optional<std::string> itemConfiguration;
};

}  // namespace pelmora
