#pragma once
// A panel the menu manager opens and closes. Its only state is the animator's bool "IsOpen";
// the animator's states play the opening and closing animations.

#include <string>

#include "engine/core/Component.h"

namespace pelmora {

class Animator;

class Menu : public Component {
public:
    static constexpr const char* isOpenParameter = "IsOpen";

    // Fills the parent rectangle exactly and takes the animator of the same object.
    void Awake() override;

    bool IsOpen() const;
    void SetIsOpen(bool open);

    // Animation events and controls.
    void ResetObject();
    void DisableObject(const std::string& objectName);

    PELMORA_MESSAGES(Menu, Component, {"ResetObject", &Menu::ResetObject}, {"DisableObject", &Menu::DisableObject})

private:
    Animator* _animtor = nullptr;
};

}  // namespace pelmora
