#pragma once
// A canvas over a main camera in the harness's active scene, with helpers to add the elements the
// routing and drawing tests press and look at.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace pelmora {

class UiFixture {
public:
    UiFixture() {
        Scene& scene = harness.GetEngine().ActiveScene();
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        eye.AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
        canvas = &Canvas::Create(scene).GetSceneObject();
    }

    Image& AddImage(SceneObject& parent, std::string name, const RectLayout& layout, Color color = {}) {
        RectTransform& rectangle = RectTransform::Create(parent, std::move(name), layout);
        Image& image = rectangle.GetSceneObject().AddComponent<Image>();
        image.color = color;
        return image;
    }

    // A button that counts its clicks.
    Button& AddButton(SceneObject& parent, std::string name, const RectLayout& layout, int& clicks) {
        Image& image = AddImage(parent, std::move(name), layout);
        Button& button = image.GetSceneObject().AddComponent<Button>();
        button.targetGraphic = &image;
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    Harness harness;
    SceneObject* canvas = nullptr;
};

}  // namespace pelmora
