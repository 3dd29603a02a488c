#pragma once
// A long-lived holder of the item configuration reference; the first one survives scene loads,
// as GlobalVariables does. Nothing reads the reference.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace pelmora {

class GameController : public Component {
public:
    static inline GameController* Instance = nullptr;

    std::optional<std::string> itemConfigurationFile;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pelmora
