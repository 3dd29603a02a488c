#pragma once
// UTF-8 text in its rectangle, wrapped at its width, aligned horizontally and vertically, tinted
// with its colour. The font size is in canvas units; it is rasterised at the screen's scale so it
// stays sharp, and the rasterizer keeps recent results.

#include <optional>
#include <string>

#include "engine/render/ScenePainter.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace pelmora {

enum class VerticalAlignment { Top, Middle, Bottom };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 40;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    // Breaks lines at words to fit the rectangle's width; off, only newlines break.
    bool wrap = true;

    Text() { raycastTarget = false; }

    // Where its glyphs land on the painter's device; nullopt when it shows nothing.
    std::optional<PlacedText> Place(ScenePainter& painter) const;
    void Draw(ScenePainter& painter, const Color& tint) override;
};

}  // namespace pelmora
