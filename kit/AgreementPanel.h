#pragma once
// The agreement panel of the home screen, built under the scene's canvas: the agreement and
// privacy note with "I agree" and "No thanks", shown until accepted once, and a small "Privacy"
// control that opens it again.

namespace pelmora {

class SceneObject;
class ShowUrl;

ShowUrl& BuildAgreementPanel(SceneObject& canvas);

}  // namespace pelmora
