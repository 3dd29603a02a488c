#pragma once
// A ribbon or badge behind a label: an Image drawn only while a Text below it has something to
// show, so a title set to nothing (or to a blank) leaves no empty ribbon behind.

#include "engine/ui/Image.h"

namespace pelmora {

class RibbonImage : public Image {
public:
    void Draw(ScenePainter& painter, const Color& tint) override;
};

}  // namespace pelmora
