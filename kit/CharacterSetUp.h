#pragma once
// A simpler girl figure that always starts in her default outfit: the first sprite of each list.

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

#include <vector>

namespace pelmora {

class Image;

class CharacterSetUp : public Component {
public:
    std::vector<Sprite> PamPams;
    std::vector<Sprite> BackHear;
    std::vector<Sprite> FrontHear;
    std::vector<Sprite> Shirt;
    std::vector<Sprite> Pants;
    std::vector<Sprite> Dress;
    std::vector<Sprite> LeftSock;
    std::vector<Sprite> RightSock;
    std::vector<Sprite> LeftShoe;
    std::vector<Sprite> RightShoe;
    Image* BackHairObject = nullptr;
    Image* FrontHairObject = nullptr;
    Image* LeftPamObject = nullptr;
    Image* RightPamObject = nullptr;
    Image* ShirtObject = nullptr;
    Image* PantsObject = nullptr;
    Image* DressObject = nullptr;
    Image* LeftSockObject = nullptr;
    Image* RightSockObject = nullptr;
    Image* LeftShoeObject = nullptr;
    Image* RightShoeObject = nullptr;

    void Awake() override;

    void DressOn();
};

}  // namespace pelmora
