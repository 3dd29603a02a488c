#pragma once
// The animations of the shared panels, built on the animator so that a Menu's "IsOpen" drives
// them: a pop-up springs up from small and fades in when opened, shrinks and fades out when
// closed; the loading panel arrives with a fade; the loading picture spins.

namespace pelmora {

class SceneObject;
struct RectLayout;

// An animator on `popUp` (the object with the Menu) whose states scale and fade `animationHolder`.
void AddOpenCloseAnimation(SceneObject& popUp, SceneObject& animationHolder);
// An animator with the state "Arriving" on `holder`.
void AddArrivingAnimation(SceneObject& holder);
// The loading picture, turning.
SceneObject& AddLoadingSpinner(SceneObject& parent, const RectLayout& layout);

}  // namespace pelmora
