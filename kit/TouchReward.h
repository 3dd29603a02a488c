#pragma once
// What answers a child when something she did is done: a short sound, a burst of sparkles where
// it happened, and the girl's pleasure (a smile on the close-up face, a little hop of the whole
// figure). Every salon calls it at the moment a job is finished; the sound follows the sound
// switch, the sparkles and the girl answer either way.

#include <string>
#include <vector>

namespace pelmora {

class SceneObject;

namespace TouchReward {

inline constexpr const char* sparklePicture = "Particles/pluck_sparkle";
inline constexpr const char* starPicture = "Particles/star";
inline constexpr const char* confettiSheet = "Particles/confetti";
// The sound names it requests.
inline constexpr const char* areaDoneSound = "sparkle";
inline constexpr const char* itemOnSound = "puton";
inline constexpr const char* celebrationSound = "celebrate";
inline constexpr const char* pictureSavedVoice = "saved";

// The pictures the rewards show, for the image lists of the scenes that give them.
std::vector<std::string> Images();

// A tool has done its whole area (the face washed, every pimple gone).
void AreaDone(SceneObject& where);
// An item went on the girl.
void ItemOn(SceneObject& where);
// The picture reached the gallery: confetti over the whole screen, a fanfare and a cheer.
void PictureSaved(SceneObject& where);

}  // namespace TouchReward
}  // namespace pelmora
