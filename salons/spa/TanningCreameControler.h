#pragma once
// The tanning cream works in two taps: tapping the cream tool wipes the tanning layer and shows
// a hint on the face with the pointer; pressing the hint starts painting the tan colour inside
// the face area (an area lock under the mask); lifting the finger ends the pass. Carrying the
// cream from its row straight onto the face does the same in one drag: the tan starts where the
// finger reaches the face. Sits on a child of the cream tool, whose two children make up the
// cream's picture in the row.

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"
#include "platform/paint/PaintCanvas.h"

namespace pelmora {

class TanningCreameControler : public Component {
public:
    static constexpr int brushSize = 32;
    static constexpr int lockSeed = 256;

    // The tanning layer's painting surface.
    SceneObject* targetObject = nullptr;
    // Shown on the face; carries a ToolController whose pick-up sends "OnStartedPainting" here.
    SceneObject* hintObject = nullptr;
    std::shared_ptr<Texture> mask;
    PaintColor color{};
    bool isSelected = false;
    std::shared_ptr<Texture> clearTexture;
    bool isPainting = false;

    void Start() override;
    void Update() override;

    void OnSelected();
    void OnStartedPainting();
    void OnDeselected();
    void Setup();

    PELMORA_MESSAGES(TanningCreameControler, Component,
                     {"OnSelected", &TanningCreameControler::OnSelected},
                     {"OnStartedPainting", &TanningCreameControler::OnStartedPainting},
                     {"OnDeselected", &TanningCreameControler::OnDeselected},
                     {"Setup", &TanningCreameControler::Setup})

private:
    void WipeLayer();
    void SetPictureShown(bool shown);
    void HidePointer();
    bool IsCarried() const;
};

}  // namespace pelmora
