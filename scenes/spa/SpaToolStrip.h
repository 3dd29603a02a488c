#pragma once
// The tool strip under the face: "ContainerHolder" with its two swap holders and five tool
// pages, the page buttons, the cucumber slices, the tanning hint and the tutorial pointer, every
// tool wired to its component and to the face layer it works on.

namespace pelmora {

class SceneObject;
class ToolsContaintersController;
struct SpaArtLayout;
struct SpaFace;

struct SpaToolStrip {
    ToolsContaintersController* holders = nullptr;
    SceneObject* buttonPrevious = nullptr;
    SceneObject* buttonNext = nullptr;
    // The cucumber spawner, the tool on page 2.
    SceneObject* cucumberTool = nullptr;
    SceneObject* tutorialPointer = nullptr;
};

SpaToolStrip BuildSpaToolStrip(SceneObject& interface, const SpaFace& face, const SpaArtLayout& layout,
                               SceneObject& leaveSceneDialog);

}  // namespace pelmora
