#include "platform/paint/PaintCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Portability.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace pelmora {
namespace {

Compose ComposeFor(bool additive, bool useBrushAlpha) {
    if (additive) return Compose::Additive;
    return useBrushAlpha ? Compose::BrushAlpha : Compose::Plain;
}

std::uint8_t ColorByte(float value) {
    if (!(value > 0.0f)) return 0;  // also NaN
    if (value >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

// Exact round(value / 255) for value in [0, 255 * 255]; there are no halves, 255 being odd.
int DivideBy255(int value) { return (value + 128 + ((value + 128) >> 8)) >> 8; }

// The largest root with root * root <= value.
std::int64_t IntegerSquareRoot(std::int64_t value) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
    while (root > 0 && root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

// The widest dx with dx * dx < r * r - dy * dy.
std::int64_t HalfWidth(std::int64_t radiusSquared, std::int64_t rowDistance) {
    return IntegerSquareRoot(radiusSquared - rowDistance * rowDistance - 1);
}

// Brushes up to this radius keep their row widths in a table; a square root per row costs as
// much as copying the row.
constexpr int largestTabulatedRadius = 2048;

bool IsBlack(const std::uint8_t* pixel) { return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] > 0; }

template <Compose mode>
void ComposePixel(std::uint8_t* destination, const std::uint8_t* source) {
    if constexpr (mode == Compose::Plain) {
        std::memcpy(destination, source, 4);
    } else if constexpr (mode == Compose::BrushAlpha) {
        const int alpha = source[3];
        for (int channel = 0; channel < 3; ++channel) {
            destination[channel] =
                static_cast<std::uint8_t>(DivideBy255(source[channel] * alpha + destination[channel] * (255 - alpha)));
        }
        destination[3] = static_cast<std::uint8_t>(alpha + DivideBy255(destination[3] * (255 - alpha)));
    } else {
        const int alpha = source[3];
        for (int channel = 0; channel < 3; ++channel) {
            destination[channel] =
                static_cast<std::uint8_t>(std::min(255, destination[channel] + DivideBy255(source[channel] * alpha)));
        }
        destination[3] = static_cast<std::uint8_t>(std::min(255, destination[3] + alpha));
    }
}

// Plain mixing toward the source by weight (0-255), colour weighted by each side's alpha: thinning
// a pixel keeps its colour, and paint landing on a clear pixel keeps the paint's.
void MixPixel(std::uint8_t* destination, const std::uint8_t* source, int weight) {
    const std::int64_t destinationShare = static_cast<std::int64_t>(destination[3]) * (255 - weight);
    const std::int64_t sourceShare = static_cast<std::int64_t>(source[3]) * weight;
    const std::int64_t total = destinationShare + sourceShare;
    if (total > 0) {
        for (int channel = 0; channel < 3; ++channel) {
            destination[channel] = static_cast<std::uint8_t>(
                (destination[channel] * destinationShare + source[channel] * sourceShare + total / 2) / total);
        }
    }
    destination[3] = static_cast<std::uint8_t>(DivideBy255(static_cast<int>(total)));
}

void SoftComposePixel(Compose mode, std::uint8_t* destination, const std::uint8_t* source, int weight) {
    if (mode == Compose::Plain) return MixPixel(destination, source, weight);
    const std::uint8_t weighed[4] = {source[0], source[1], source[2],
                                     static_cast<std::uint8_t>(DivideBy255(source[3] * weight))};
    if (mode == Compose::BrushAlpha) return ComposePixel<Compose::BrushAlpha>(destination, weighed);
    ComposePixel<Compose::Additive>(destination, weighed);
}

// A run of `count` pixels whose source is contiguous. `blackReference` is null when the black
// test is off, else aligned with the destination pixels.
template <Compose mode>
void PaintRun(std::uint8_t* destination, const std::uint8_t* source, int count, const std::uint8_t* blackReference) {
    if (mode == Compose::Plain && blackReference == nullptr) {
        std::memcpy(destination, source, static_cast<std::size_t>(count) * 4);
        return;
    }
    for (int index = 0; index < count; ++index) {
        if (blackReference != nullptr && IsBlack(blackReference + index * 4)) continue;
        ComposePixel<mode>(destination + index * 4, source + index * 4);
    }
}

void PaintRunWith(Compose mode, std::uint8_t* destination, const std::uint8_t* source, int count,
                  const std::uint8_t* blackReference) {
    switch (mode) {
        case Compose::Plain: return PaintRun<Compose::Plain>(destination, source, count, blackReference);
        case Compose::BrushAlpha: return PaintRun<Compose::BrushAlpha>(destination, source, count, blackReference);
        case Compose::Additive: return PaintRun<Compose::Additive>(destination, source, count, blackReference);
    }
}

// A null set cuts nothing away.
template <typename Visit>
void CutToRuns(const PixelRuns* runs, int y, int spanStart, int spanEnd, Visit&& visit) {
    if (runs == nullptr) {
        visit(spanStart, spanEnd);
    } else {
        runs->ForEachPieceOf(y, spanStart, spanEnd, visit);
    }
}

// Modulo only when it is needed: a division per row costs more than the row's copy.
int Wrapped(int value, int period) { return value < period ? value : value % period; }

std::string SizeText(const Texture& texture) {
    return std::to_string(texture.Width()) + " x " + std::to_string(texture.Height());
}

// Liang-Barsky: narrows [entry, exit] to the part of the segment inside the box; false when
// nothing is left.
bool ClipSegment(double startX, double startY, double deltaX, double deltaY, double boxLeft, double boxBottom,
                 double boxRight, double boxTop, double& entry, double& exit) {
    const double directions[4] = {-deltaX, deltaX, -deltaY, deltaY};
    const double distances[4] = {startX - boxLeft, boxRight - startX, startY - boxBottom, boxTop - startY};
    for (int side = 0; side < 4; ++side) {
        if (directions[side] == 0.0) {
            if (distances[side] < 0.0) return false;
            continue;
        }
        const double crossing = distances[side] / directions[side];
        if (directions[side] < 0.0) {
            entry = std::max(entry, crossing);
        } else {
            exit = std::min(exit, crossing);
        }
    }
    return entry <= exit;
}

}  // namespace

bool PaintCanvas::SetDrawingTexture(const Texture& texture) {
    if (texture.Width() == 0 || texture.Height() == 0) {
        Log::Error("drawing texture is empty (" + SizeText(texture) + "): canvas kept");
        return false;
    }
    if (texture.Width() == canvas.Width() && texture.Height() == canvas.Height()) {
        portable::ranges::copy(texture.Pixels(), canvas.MutablePixels().begin());
        canvas.MarkAllDirty();
        return true;
    }
    canvas = Texture(texture.Width(), texture.Height(), {texture.Pixels().begin(), texture.Pixels().end()});
    areaLock.reset();
    RebuildColorRow();
    return true;
}

void PaintCanvas::SetDrawingMask(const Texture& newMask) {
    // The same pictures again (a tool wipes its layer twice on selection) keep the mask, its
    // runs and the lock read on it.
    const bool isSameMask = mask && mask->Width() == newMask.Width() && mask->Height() == newMask.Height() &&
                            portable::ranges::equal(mask->Pixels(), newMask.Pixels());
    if (!isSameMask) {
        mask = newMask;
        RebuildMaskRuns();
    }
    if (canvas.Width() > 0 && ActiveMask() == nullptr) {
        Log::Warning("drawing mask is " + SizeText(newMask) + " but the canvas is " + SizeText(canvas) +
                     ": unused until they match");
    }
}

void PaintCanvas::RebuildMaskRuns() {
    const Texture& picture = *mask;
    std::vector<std::uint8_t> isNotBlack(static_cast<std::size_t>(picture.Width()) * picture.Height());
    for (std::size_t index = 0; index < isNotBlack.size(); ++index) {
        isNotBlack[index] = IsBlack(picture.Pixels().data() + index * 4) ? 0 : 1;
    }
    maskNotBlack = PixelRuns(picture.Width(), picture.Height(), isNotBlack.data());
}

void PaintCanvas::ClearDrawingMask() {
    mask.reset();
    maskNotBlack = {};
}

const Texture* PaintCanvas::ActiveMask() const {
    if (!mask || canvas.Width() == 0) return nullptr;
    if (mask->Width() != canvas.Width() || mask->Height() != canvas.Height()) return nullptr;
    return &*mask;
}

bool PaintCanvas::CreateAreaLock(int x, int y) {
    const Texture* reference = ActiveMask();
    if (mask && reference == nullptr) {
        Log::Warning("drawing mask is " + SizeText(*mask) + " but the canvas is " + SizeText(canvas) +
                     ": area lock read on the canvas");
    }
    if (reference == nullptr) reference = &canvas;
    const int threshold = useThreshold ? colorThreshold : 0;
    // The mask is never written, only replaced (with a new id): the same seed and threshold on it
    // give the lock already held. Selecting a spa tool asks for it three times over.
    const bool isSameMaskLock = reference != &canvas && areaLock && areaLock->SeedX() == x && areaLock->SeedY() == y &&
                                lockedMaskId == reference->Id() && lockedThreshold == threshold;
    if (isSameMaskLock) return true;
    std::optional<AreaLock> lock = AreaLock::Create(*reference, x, y, threshold);
    if (!lock) {
        Log::Error("area lock seed (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                   SizeText(canvas) + " canvas: lock kept");
        return false;
    }
    areaLock = std::move(lock);
    lockedMaskId = reference != &canvas ? std::optional<std::uint64_t>(reference->Id()) : std::nullopt;
    lockedThreshold = threshold;
    return true;
}

void PaintCanvas::ClearAreaLock() { areaLock.reset(); }

void PaintCanvas::RecomputeAreaLock() {
    if (areaLock) CreateAreaLock(areaLock->SeedX(), areaLock->SeedY());
}

void PaintCanvas::SetUseThreshold(bool use) {
    if (use == useThreshold) return;
    useThreshold = use;
    RecomputeAreaLock();
}

void PaintCanvas::SetColorThreshold(int threshold) {
    const int clamped = std::clamp(threshold, 0, 255);
    if (clamped == colorThreshold) return;
    colorThreshold = clamped;
    if (useThreshold) RecomputeAreaLock();
}

void PaintCanvas::SetVectorBrush(const VectorBrush& brush) {
    if (brush.size < 0) Log::Warning("brush size " + std::to_string(brush.size) + " is negative: it paints nothing");
    radius = std::max(brush.size, 0);
    color[0] = ColorByte(brush.color.red);
    color[1] = ColorByte(brush.color.green);
    color[2] = ColorByte(brush.color.blue);
    color[3] = ColorByte(brush.color.alpha);
    if (brush.pattern != nullptr && brush.pattern->Width() > 0 && brush.pattern->Height() > 0) {
        pattern = *brush.pattern;
    } else {
        if (brush.pattern != nullptr) Log::Warning("brush pattern is empty: the brush paints its colour");
        pattern.reset();
    }
    additive = brush.additive;
    mayPaintOnBlack = brush.mayPaintOnBlack;
    useLockMask = brush.useLockMask;
    useBrushAlpha = brush.useBrushAlpha;
    softEdge = brush.softEdge > 0.0f ? std::min(brush.softEdge, 1.0f) : 0.0f;  // also NaN
    brushMode = BrushMode::Default;
    drawMode = DrawMode::Default;
    RebuildColorRow();
    // The rim's weight by squared distance, for brushes small enough to keep a table of it.
    rimWeights.clear();
    if (softEdge > 0.0f && radius <= largestTabulatedRadius / 8) {
        const std::int64_t squared = static_cast<std::int64_t>(radius) * radius;
        rimWeights.resize(static_cast<std::size_t>(squared), 255);
        const double outer = radius, inner = outer * (1.0 - softEdge);
        for (std::int64_t distanceSquared = 0; distanceSquared < squared; ++distanceSquared) {
            const double along = std::clamp((outer - std::sqrt(static_cast<double>(distanceSquared))) / (outer - inner), 0.0, 1.0);
            rimWeights[static_cast<std::size_t>(distanceSquared)] =
                static_cast<std::uint8_t>(std::lround(along * along * (3.0 - 2.0 * along) * 255.0));
        }
    }
    rowHalfWidths.resize(static_cast<std::size_t>(std::min(radius, largestTabulatedRadius)));
    for (std::size_t distance = 0; distance < rowHalfWidths.size(); ++distance) {
        rowHalfWidths[distance] = static_cast<int>(
            HalfWidth(static_cast<std::int64_t>(radius) * radius, static_cast<std::int64_t>(distance)));
    }
}

void PaintCanvas::RebuildColorRow() {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(canvas.Width()) * 4);
    for (std::size_t offset = 0; offset < row.size(); offset += 4) std::memcpy(row.data() + offset, color, 4);
    colorRow.emplace(canvas.Width(), 1, std::move(row));
}

bool PaintCanvas::IsPaintingPattern() const {
    return pattern.has_value() && brushMode == BrushMode::Pattern && drawMode == DrawMode::Pattern;
}

void PaintCanvas::PaintAt(int x, int y) { StampDisc(x, y); }

void PaintCanvas::BeginStroke(int x, int y) {
    isStroking = true;
    lastX = x;
    lastY = y;
    StampDisc(x, y);
}

void PaintCanvas::StrokeTo(int x, int y) {
    if (!isStroking) {
        BeginStroke(x, y);
        return;
    }
    if (x == lastX && y == lastY) return;
    StampAlongSegment(lastX, lastY, x, y);
    lastX = x;
    lastY = y;
}

// The segment is first cut to the canvas grown by the radius: a disc centred beyond that
// touches nothing, and a point far outside must not cost millions of empty stamps.
void PaintCanvas::StampAlongSegment(int fromX, int fromY, int toX, int toY) {
    if (radius <= 0 || canvas.Width() == 0) return;
    const double startX = fromX, startY = fromY;
    const double deltaX = static_cast<double>(toX) - startX, deltaY = static_cast<double>(toY) - startY;
    const double margin = radius;
    double entry = 0.0, exit = 1.0;
    if (!ClipSegment(startX, startY, deltaX, deltaY, -margin, -margin, canvas.Width() + margin,
                     canvas.Height() + margin, entry, exit)) {
        return;
    }
    const double spacing = radius / 2.0;
    const double length = std::hypot(deltaX, deltaY) * (exit - entry);
    const auto steps = static_cast<std::int64_t>(std::ceil(length / spacing));
    for (std::int64_t step = 1; step <= steps; ++step) {
        const double along = entry + (exit - entry) * static_cast<double>(step) / static_cast<double>(steps);
        StampDisc(std::llround(startX + deltaX * along), std::llround(startY + deltaY * along));
    }
}

void PaintCanvas::StampDisc(std::int64_t centerX, std::int64_t centerY) {
    const std::int64_t width = canvas.Width(), height = canvas.Height();
    if (radius <= 0 || width == 0) return;
    const std::int64_t reach = radius - 1;
    const std::int64_t radiusSquared = static_cast<std::int64_t>(radius) * radius;
    const std::int64_t firstRow = std::max<std::int64_t>(centerY - reach, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(centerY + reach, height - 1);
    const Texture& source = IsPaintingPattern() ? *pattern : *colorRow;
    const PixelRuns* lockRuns = useLockArea && areaLock ? &areaLock->Region() : nullptr;
    const PixelRuns* notBlackRuns = !mayPaintOnBlack && useLockMask && ActiveMask() ? &maskNotBlack : nullptr;
    // The brushes the game uses most copy whole rows of a source as wide as the canvas; they
    // skip the general path's per-piece set-up.
    const bool isWholeRowCopy = lockRuns == nullptr && notBlackRuns == nullptr && mayPaintOnBlack &&
                                ComposeFor(additive, useBrushAlpha) == Compose::Plain && source.Width() >= width &&
                                softEdge == 0.0f;
    std::uint8_t* canvasPixels = canvas.MutablePixels().data();
    const std::uint8_t* sourcePixels = source.Pixels().data();
    const std::size_t canvasRowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t sourceRowBytes = static_cast<std::size_t>(source.Width()) * 4;
    int coveredLeft = static_cast<int>(width), coveredRight = 0, coveredBottom = static_cast<int>(height), coveredTop = 0;
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::int64_t distance = y > centerY ? y - centerY : centerY - y;
        const std::int64_t halfWidth = distance < std::ssize(rowHalfWidths)
                                           ? rowHalfWidths[static_cast<std::size_t>(distance)]
                                           : HalfWidth(radiusSquared, distance);
        const std::int64_t spanStart = std::max<std::int64_t>(centerX - halfWidth, 0);
        const std::int64_t spanEnd = std::min<std::int64_t>(centerX + halfWidth + 1, width);
        if (spanStart >= spanEnd) continue;
        const int row = static_cast<int>(y);
        if (isWholeRowCopy) {
            const std::size_t offset = static_cast<std::size_t>(spanStart) * 4;
            std::memcpy(canvasPixels + static_cast<std::size_t>(row) * canvasRowBytes + offset,
                        sourcePixels + static_cast<std::size_t>(Wrapped(row, source.Height())) * sourceRowBytes + offset,
                        static_cast<std::size_t>(spanEnd - spanStart) * 4);
            coveredLeft = std::min(coveredLeft, static_cast<int>(spanStart));
            coveredRight = std::max(coveredRight, static_cast<int>(spanEnd));
            coveredBottom = std::min(coveredBottom, row);
            coveredTop = row + 1;
            continue;
        }
        auto paint = [&](int pieceStart, int pieceEnd) {
            if (softEdge > 0.0f) {
                PaintSoftPiece(source, row, pieceStart, pieceEnd, centerX, centerY);
            } else {
                PaintPiece(source, row, pieceStart, pieceEnd);
            }
            coveredLeft = std::min(coveredLeft, pieceStart);
            coveredRight = std::max(coveredRight, pieceEnd);
            coveredBottom = std::min(coveredBottom, row);
            coveredTop = std::max(coveredTop, row + 1);
        };
        CutToRuns(lockRuns, row, static_cast<int>(spanStart), static_cast<int>(spanEnd),
                  [&](int lockedStart, int lockedEnd) { CutToRuns(notBlackRuns, row, lockedStart, lockedEnd, paint); });
    }
    if (coveredLeft < coveredRight) {
        canvas.MarkDirty({coveredLeft, coveredBottom, coveredRight - coveredLeft, coveredTop - coveredBottom});
    }
}

PaintCanvas::PieceRows PaintCanvas::RowsOf(const Texture& source, int y) {
    // The mask's black pixels were cut away already; the canvas's own can change under the brush.
    return {.source = source.Pixels().data() + static_cast<std::size_t>(Wrapped(y, source.Height())) * source.Width() * 4,
            .canvas = canvas.MutablePixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.Width()) * 4,
            .isCanvasBlackTested = !mayPaintOnBlack && !(useLockMask && ActiveMask()),
            .mode = ComposeFor(additive, useBrushAlpha)};
}

void PaintCanvas::PaintPiece(const Texture& source, int y, int pieceStart, int pieceEnd) {
    const int sourceWidth = source.Width();
    const auto [sourceRow, canvasRow, isCanvasBlackTested, mode] = RowsOf(source, y);
    // A pattern narrower than the piece repeats: paint it one period at a time.
    int x = pieceStart;
    while (x < pieceEnd) {
        const int sourceX = Wrapped(x, sourceWidth);
        const int count = std::min(pieceEnd - x, sourceWidth - sourceX);
        std::uint8_t* destination = canvasRow + static_cast<std::size_t>(x) * 4;
        PaintRunWith(mode, destination, sourceRow + static_cast<std::size_t>(sourceX) * 4, count,
                     isCanvasBlackTested ? destination : nullptr);
        x += count;
    }
}

// The core of the disc is painted as a hard brush paints; only the fading rim goes pixel by
// pixel, as each of its pixels takes its own weight from its distance to the centre.
int PaintCanvas::RimWeight(std::int64_t distanceSquared) const {
    if (distanceSquared < static_cast<std::int64_t>(rimWeights.size())) return rimWeights[static_cast<std::size_t>(distanceSquared)];
    const double outer = radius, inner = outer * (1.0 - softEdge);
    const double along = std::clamp((outer - std::sqrt(static_cast<double>(distanceSquared))) / (outer - inner), 0.0, 1.0);
    return static_cast<int>(std::lround(along * along * (3.0 - 2.0 * along) * 255.0));
}

void PaintCanvas::PaintSoftPiece(const Texture& source, int y, int pieceStart, int pieceEnd, std::int64_t centerX,
                                 std::int64_t centerY) {
    const double outer = radius;
    const double inner = outer * (1.0 - softEdge);
    const double rowDistance = static_cast<double>(y - centerY);
    int coreStart = pieceEnd, coreEnd = pieceEnd;
    if (std::abs(rowDistance) <= inner) {
        const auto coreHalf = static_cast<std::int64_t>(std::floor(std::sqrt(inner * inner - rowDistance * rowDistance)));
        coreStart = static_cast<int>(std::clamp<std::int64_t>(centerX - coreHalf, pieceStart, pieceEnd));
        coreEnd = static_cast<int>(std::clamp<std::int64_t>(centerX + coreHalf + 1, coreStart, pieceEnd));
        if (coreStart < coreEnd) PaintPiece(source, y, coreStart, coreEnd);
    }
    const int sourceWidth = source.Width();
    // A named record, not a structured binding: the web's compiler cannot capture those in a lambda.
    const PieceRows rows = RowsOf(source, y);
    const std::int64_t rowSquared = static_cast<std::int64_t>(y - centerY) * (y - centerY);
    const auto paintRim = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            std::uint8_t* destination = rows.canvas + static_cast<std::size_t>(x) * 4;
            if (rows.isCanvasBlackTested && IsBlack(destination)) continue;
            const std::int64_t distanceSquared = (x - centerX) * (x - centerX) + rowSquared;
            const int weight = RimWeight(distanceSquared);
            if (weight > 0) {
                SoftComposePixel(rows.mode, destination, rows.source + static_cast<std::size_t>(Wrapped(x, sourceWidth)) * 4, weight);
            }
        }
    };
    paintRim(pieceStart, coreStart);
    paintRim(coreEnd, pieceEnd);
}

}  // namespace pelmora
