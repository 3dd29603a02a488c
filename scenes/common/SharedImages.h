#pragma once
// Art that several scenes load, named once: every canvas's interface sheets, the girl's
// close-up layers and her whole figure. The builders load these names; each scene's image list
// for the loading screen is made of them and of the scene's own names.

#include <string>
#include <vector>

namespace pelmora::SharedImages {

// The skin the girl picked, 0 before the game state exists.
int Skin();

// The canvas sheets (pop-up frames, dimmer, buttons, icons, loading overlay) ahead of `images`.
std::vector<std::string> WithCanvas(std::vector<std::string> images);

// `images` and the pictures of the rewards a salon gives (TouchReward), each once: a scene's
// `later` list, since a reward shows only once a job is done and must not be decoded then.
std::vector<std::string> WithRewards(std::vector<std::string> images);

// The close-up's layers for a skin, as the spa and the face-paint salon show her.
std::string FaceBust(int skin);
std::string Face(int skin);
std::string FaceEyes(int skin);
std::string FaceMouth(int skin);
// Her mouth smiling, the same size as FaceMouth, shown for a moment when she is pleased.
std::string FaceSmile(int skin);
std::string FaceHairFront(int skin);
std::vector<std::string> FaceImages(int skin);
// The logo in the current language.
std::string Logo();
// Her smiling portrait on the home and selection screens.
std::string FacePortrait(int skin);

// One sheet of the whole figure ("legs", "empty", "dress", ...): each skin is one sprite of it.
std::string Figure(const std::string& sheet);
// Every sheet of the figure and the sheets of what she wears now.
std::vector<std::string> FigureImages();

}  // namespace pelmora::SharedImages
