#pragma once
// The animations of the shared panels, built on the animator so that a Menu's "IsOpen" drives
// them: a pop-up springs up from small and fades in when opened, shrinks and fades out when
// closed; the loading panel arrives with a fade; the loading picture spins.

#include "engine/render/Color.h"

namespace pelmora {

class SceneObject;

// An animator on `popUp` (the object with the Menu) whose states fade the whole pop-up and scale
// `animationHolder`.
void AddOpenCloseAnimation(SceneObject& popUp, SceneObject& animationHolder);
// An animator with the state "Arriving" on `holder`.
void AddArrivingAnimation(SceneObject& holder);
// The turning loading picture with "Loading..." below it, centred on `parent`; `scale` 1 is the
// full-screen size, smaller for a panel.
void AddLoadingIndicator(SceneObject& parent, float scale, Color textColor);

}  // namespace pelmora
