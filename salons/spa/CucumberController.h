#pragma once
// Cucumber slices for the eyes. The spawner is the tool in the page: pressing it brings out the
// first hidden slice, which follows the finger. A carried slice that comes within range of a
// free eye snaps onto it and stays there, keeping the eyes shut; let go away from the eyes it
// disappears. A pinned slice tapped and let go is taken away. Each slice carries a component of
// this class too (isSpawner off) and a ToolController of its own.

#include "engine/core/Component.h"

namespace pelmora {

class ToolController;

class CucumberController : public Component {
public:
    bool isSpawner = false;
    bool isSelected = false;
    SceneObject* cucumber1 = nullptr;
    SceneObject* cucumber2 = nullptr;
    SceneObject* targetEye1 = nullptr;
    SceneObject* targetEye2 = nullptr;
    // On the spawner: which eyes carry a slice. On a slice: which eye it covers.
    bool eye1Covered = false;
    bool eye2Covered = false;
    CucumberController* spawner = nullptr;
    float targetActiveRange = 0.5f;

    void Update() override;

    void OnSpawnCucumber();
    void OnDeselection();
    void PassMessage();
    void SpawnCucumber();
    void OnInteraction();
    void Reset();

    PELMORA_MESSAGES(CucumberController, Component,
                     {"OnSpawnCucumber", &CucumberController::OnSpawnCucumber},
                     {"OnDeselection", &CucumberController::OnDeselection},
                     {"SpawnCucumber", &CucumberController::SpawnCucumber},
                     {"OnInteraction", &CucumberController::OnInteraction})

private:
    void CarryTowardsEyes();
    void Cover(bool firstEye);
    void DeselectAll();
    void ClearFlags();
    ToolController* SliceTool() const;
    static CucumberController* SliceOf(SceneObject* slice);
};

}  // namespace pelmora
