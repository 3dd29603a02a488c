#pragma once
// How the tan shows. The tanning layer's canvas holds where the cream went and how thickly (its
// alpha); what the face shows there is her own face picture darkened by the cream's tint, so
// brows, blush and shading keep their own colours under the tan, and the tan thins out over the
// last pixels before the tanning mask's edge instead of stopping at a hard line.
//
// The cream spreads: what shows is the canvas alpha blurred over a few pixels (and a little
// stronger, never past the thickest cream on the layer), so neighbouring strokes melt into one
// even tan instead of standing as streaks.
//
// Shown over the face picture F with the spread alpha a and the edge fade e (1 inside, falling
// to 0 at the mask's edge): F * (1 - a * e * (1 - t)), t the tint per channel. t is the cream's
// colour divided by the skin tone it was chosen on, so on that tone the tan shows exactly the
// colour the cream paints.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"
#include "platform/paint/PaintCanvas.h"

namespace pelmora {

class PaintSurface;

class TanShade : public Component {
public:
    // The skin tone the cream's colour was chosen on.
    static constexpr std::array<int, 3> referenceSkin{234, 186, 151};
    // How many pixels inside the mask's edge the tan reaches full strength.
    static constexpr int edgeFade = 14;
    // How far the cream spreads (two box blurs of this radius), and how much a spread thin
    // layer gains back so a well covered face shows the whole tan.
    static constexpr int spreadRadius = 9;
    static constexpr int spreadGainPercent = 135;

    // Scene fields: her face picture and the tanning mask, both the canvas's size, and the
    // cream's colour.
    std::shared_ptr<Texture> face;
    std::shared_ptr<Texture> mask;
    PaintColor color{};

    void Start() override;
    void Update() override;

    // What the layer's flat image draws; the scene hands it over once.
    std::shared_ptr<Texture> ShownTexture() const { return shown; }

    // The tint per channel (0..1) for a cream colour.
    static std::array<float, 3> TintOf(const PaintColor& cream);
    // One shown pixel from the face pixel, the canvas alpha and the edge fade (0..255).
    static std::array<std::uint8_t, 4> Shade(const std::uint8_t* facePixel, int canvasAlpha, int edge,
                                             const std::array<float, 3>& tint);
    // The edge fade of every pixel of a mask: 0 on and outside its black, rising smoothly to
    // 255 `edgeFade` pixels inside.
    static std::vector<std::uint8_t> EdgeFade(const Texture& mask);
    // The spread alpha of every pixel of a canvas.
    static std::vector<std::uint8_t> Spread(const Texture& canvas);

private:
    bool IsReady();
    void Refresh();

    std::shared_ptr<Texture> shown = std::make_shared<Texture>(0, 0);
    std::vector<std::uint8_t> edges;
    std::array<float, 3> tint{1, 1, 1};
    std::uint32_t seenRevision = 0;
    std::uint64_t seenCanvas = 0;
    bool failed = false;
};

}  // namespace pelmora
