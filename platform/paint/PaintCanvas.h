#pragma once
// The CPU side of a painting surface: a canvas texture that brush strokes are stamped into, in
// canvas pixel coordinates (x to the right, y = 0 the bottom row, as the texture stores them).
// It knows nothing of scenes, rays or input; the surface component turns a hit's texture
// coordinate into a canvas pixel and calls StrokeTo.
//
// The rules, all in bytes 0-255 per channel (red, green, blue, alpha):
// - A stamp at (x, y) with brush radius r covers every canvas pixel (x + dx, y + dy) with
//   dx*dx + dy*dy < r*r; pixels outside the canvas are skipped. A radius of 0 or less covers
//   nothing.
// - The source of a covered pixel is the pattern's pixel at the same canvas coordinates (the
//   pattern repeats: (x mod pattern width, y mod pattern height)) when the brush has a pattern
//   and both the brush mode and the draw mode are Pattern; otherwise it is the brush colour.
// - Compose, s = source, d = canvas pixel, a = s.alpha, all divisions rounded to nearest:
//   * plain (not additive, no brush alpha): d = s, all four channels; a colour of alpha 0
//     therefore erases to transparent.
//   * brush alpha (not additive): d.rgb = (s.rgb * a + d.rgb * (255 - a)) / 255 and
//     d.alpha = a + d.alpha * (255 - a) / 255 (source over).
//   * additive (brush alpha or not, as the source is weighted by its alpha already):
//     d.rgb = min(255, d.rgb + s.rgb * a / 255) and d.alpha = min(255, d.alpha + a).
// - A pixel is black when its red, green and blue are 0 and its alpha is above 0 (transparent
//   pixels show nothing, so they are not black). With "may paint on black" off, a covered
//   pixel whose reference is black stays as it is. The reference is the drawing mask's pixel
//   when the brush uses the lock mask and a mask of the canvas's size is set, else the canvas
//   pixel itself.
// - With "use lock area" on and an area lock created, only pixels inside the lock are painted;
//   with no lock created, strokes are not confined.
// - A soft brush (softEdge above 0) fades over the outer softEdge part of its radius: there a
//   pixel takes the compose above only by a weight w that falls smoothly from 1 to 0 at the rim.
//   Plain mixes d toward s by w with colour weighted by alpha, so an erasing colour keeps the
//   colour of what it thins and paint on a clear pixel keeps its own; brush alpha and additive
//   weigh the source's alpha by w.
// - Every change marks the canvas texture's dirty area with the bounding rectangle of the
//   covered pixels, so the renderer uploads only that.

#include "engine/resources/Texture.h"
#include "platform/paint/AreaLock.h"
#include "platform/paint/PixelRuns.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pelmora {

enum class BrushMode { Default, Pattern };
// How a brush's source meets the canvas (the compose rules above).
enum class Compose { Plain, BrushAlpha, Additive };
enum class DrawMode { Default, Pattern };

// Brush colour as the scene gives it: four floats in [0, 1], turned into bytes by rounding
// (values outside the range are clamped, NaN counts as 0).
struct PaintColor {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 0.0f;
};

struct VectorBrush {
    int size = 32;  // radius in canvas pixels
    PaintColor color{};
    // Copied when the brush is set, so the caller's texture may change or go away afterwards.
    const Texture* pattern = nullptr;
    bool additive = false;
    bool mayPaintOnBlack = true;
    bool useLockMask = false;
    bool useBrushAlpha = false;
    // The outer part of the radius that fades, 0 (hard disc) to 1 (fading from the centre).
    float softEdge = 0.0f;
};

class PaintCanvas {
public:
    // Per-channel distance that "use threshold" allows between the seed and a pixel of its area.
    static constexpr int defaultColorThreshold = 32;

    // The canvas becomes a copy of the texture (size and pixels) and is marked dirty as a
    // whole. An empty texture is refused (logged error, canvas kept) and returns false. A
    // change of size drops the area lock, which belonged to the old pixels.
    bool SetDrawingTexture(const Texture& texture);
    // Kept as a copy; it takes part (area lock, black test) only while its size equals the
    // canvas's, so it may be handed over before the drawing texture.
    void SetDrawingMask(const Texture& mask);
    void ClearDrawingMask();
    // The area lock from canvas pixel (x, y), read on the drawing mask when one of the canvas's
    // size is set, else on the canvas; with use threshold on, pixels within the colour
    // threshold of the seed join it. A seed outside the canvas is refused (logged error, the
    // previous lock kept) and returns false.
    bool CreateAreaLock(int x, int y);
    void ClearAreaLock();

    // Until the first brush is set, strokes paint nothing. Also resets the brush mode and the
    // draw mode to Default. A negative size counts as 0;
    // an empty pattern counts as none.
    void SetVectorBrush(const VectorBrush& brush);
    void SetBrushMode(BrushMode mode) { brushMode = mode; }
    void SetDrawMode(DrawMode mode) { drawMode = mode; }
    void SetUseLockArea(bool use) { useLockArea = use; }
    // Changing these re-computes an existing area lock from its seed, so the order in which a
    // tool sets the lock and the threshold does not matter.
    void SetUseThreshold(bool use);
    void SetColorThreshold(int threshold);

    BrushMode GetBrushMode() const { return brushMode; }
    DrawMode GetDrawMode() const { return drawMode; }
    bool UsesLockArea() const { return useLockArea; }
    bool UsesThreshold() const { return useThreshold; }
    int ColorThreshold() const { return colorThreshold; }
    const std::optional<AreaLock>& GetAreaLock() const { return areaLock; }

    // One stamp at (x, y), outside any stroke.
    void PaintAt(int x, int y);
    // A stroke stamps at its first point and then, on every StrokeTo, along the segment from
    // the previous point with stamps at most half a radius apart, so a fast finger leaves no
    // gap. StrokeTo with no stroke begun begins one; a StrokeTo to the previous point adds
    // nothing, so a finger held still does not pile up additive colour.
    void BeginStroke(int x, int y);
    void StrokeTo(int x, int y);
    void EndStroke() { isStroking = false; }
    bool IsStroking() const { return isStroking; }

    int Width() const { return canvas.Width(); }
    int Height() const { return canvas.Height(); }
    // Four bytes a pixel (red, green, blue, alpha), rows from the bottom up, each row left to
    // right: width * height * 4 bytes.
    std::span<const std::uint8_t> PixelBuffer() const { return canvas.Pixels(); }
    // The renderer takes the dirty area from it once per frame.
    Texture& CanvasTexture() { return canvas; }
    const Texture& CanvasTexture() const { return canvas; }

private:
    void StampDisc(std::int64_t centerX, std::int64_t centerY);
    // Row y of the source and of the canvas, and how a piece of that row is painted.
    struct PieceRows {
        const std::uint8_t* source;
        std::uint8_t* canvas;
        bool isCanvasBlackTested;
        Compose mode;
    };
    PieceRows RowsOf(const Texture& source, int y);
    // A soft brush's weight (0-255) at a squared distance from its centre.
    int RimWeight(std::int64_t distanceSquared) const;
    void PaintPiece(const Texture& source, int y, int pieceStart, int pieceEnd);
    void PaintSoftPiece(const Texture& source, int y, int pieceStart, int pieceEnd, std::int64_t centerX,
                        std::int64_t centerY);
    void StampAlongSegment(int fromX, int fromY, int toX, int toY);
    void RebuildColorRow();
    const Texture* ActiveMask() const;
    void RebuildMaskRuns();
    bool IsPaintingPattern() const;
    void RecomputeAreaLock();

    Texture canvas{0, 0};
    std::optional<Texture> mask;
    // The mask's pixels that are not black, for the black test read on the mask.
    PixelRuns maskNotBlack;
    std::optional<Texture> pattern;
    // The colour as a one-row source as wide as the canvas, so colour and pattern spans are
    // both plain copies from a source row.
    std::optional<Texture> colorRow;
    std::optional<AreaLock> areaLock;
    // What the lock held was read from: the mask's id (none when read on the canvas) and the
    // threshold it used.
    std::optional<std::uint64_t> lockedMaskId;
    int lockedThreshold = 0;

    int radius = 0;
    // Half the width of the disc's row at each distance from its centre row.
    std::vector<int> rowHalfWidths;
    std::vector<std::uint8_t> rimWeights;
    std::uint8_t color[4] = {0, 0, 0, 0};
    bool additive = false;
    bool mayPaintOnBlack = true;
    bool useLockMask = false;
    bool useBrushAlpha = false;
    float softEdge = 0.0f;

    BrushMode brushMode = BrushMode::Default;
    DrawMode drawMode = DrawMode::Default;
    bool useLockArea = false;
    bool useThreshold = false;
    int colorThreshold = defaultColorThreshold;

    bool isStroking = false;
    int lastX = 0;
    int lastY = 0;
};

}  // namespace pelmora
