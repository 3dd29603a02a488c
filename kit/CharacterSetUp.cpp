#include "kit/CharacterSetUp.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "kit/ChildPath.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace pelmora {
namespace {

void SetObjectActive(SceneObject& root, std::initializer_list<int> path, bool active) {
    if (SceneObject* object = ChildAtPath(root, path)) object->SetActive(active);
}

}  // namespace

void CharacterSetUp::Awake() { DressOn(); }

void CharacterSetUp::DressOn() {
    SceneObject& self = GetSceneObject();
    SetObjectActive(self, {0, 2, 1}, false);
    SetObjectActive(self, {0, 2, 2, 0}, false);
    SetObjectActive(self, {0, 2, 2, 2}, true);

    const std::array<std::pair<Image*, const std::vector<Sprite>*>, 11> outfit{{
        {BackHairObject, &BackHear}, {PantsObject, &Pants}, {LeftShoeObject, &LeftShoe}, {RightShoeObject, &RightShoe},
        {ShirtObject, &Shirt}, {DressObject, &Dress}, {LeftSockObject, &LeftSock}, {RightSockObject, &RightSock},
        {FrontHairObject, &FrontHear}, {LeftPamObject, &PamPams}, {RightPamObject, &PamPams}}};
    for (const auto& [image, sprites] : outfit) {
        if (!image) continue;
        if (sprites->empty()) {
            Log::Error("CharacterSetUp on " + self.Name() + ": an outfit list is empty; its image keeps its picture");
            continue;
        }
        image->sprite = sprites->front();
    }
}

}  // namespace pelmora
