#include "kit/Menu.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

void Menu::Awake() {
    if (auto* rectangle = GetComponent<RectTransform>()) {
        rectangle->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rectangle->SetOffsetMin({0.0f, 0.0f});
        rectangle->SetOffsetMax({0.0f, 0.0f});
    }
    _animtor = GetComponent<Animator>();
    if (_animtor == nullptr) Log::Error("Menu on " + GetSceneObject().Path() + " has no animator; it cannot open");
}

bool Menu::IsOpen() const { return _animtor != nullptr && _animtor->GetBool(isOpenParameter); }

void Menu::SetIsOpen(bool open) {
    if (_animtor != nullptr) _animtor->SetBool(isOpenParameter, open);
}

void Menu::ResetObject() { GetSceneObject().SetActive(false); }

void Menu::DisableObject(const std::string& objectName) {
    if (SceneObject* found = GetEngine().Find(objectName); found != nullptr && found->ActiveSelf()) {
        found->SetActive(false);
    }
}

}  // namespace pelmora
