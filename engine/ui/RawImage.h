#pragma once
// A whole texture stretched over its rectangle: a painted canvas, a captured picture.

#include <memory>

#include "engine/resources/Texture.h"
#include "engine/ui/Graphic.h"

namespace pelmora {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Draw(ScenePainter& painter, const Color& tint) override;
};

}  // namespace pelmora
