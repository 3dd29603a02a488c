/*
 * Draws text through SDL_ttf and keeps the results in a least-recently-used cache. Rasterize looks
 * up the text and style together; on a miss Render fetches the face, refuses oversized text, lays
 * out the lines, draws them and has CutToCoverage copy the covered pixels into a texture. The list
 * holds the entries in order of use and the index points into it, so the two must change together.
 */
#include "engine/text/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"

namespace pelmora {
namespace {

int ToWrappedAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Blended output is ARGB8888 in the glyph colour; only its alpha carries the shapes.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int row) {
    // The pitch counts bytes and may exceed four per pixel of width, so the row is stepped in
    // bytes before the cast to 32-bit pixels.
    const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + row * surface.pitch);
    return static_cast<std::uint8_t>(line[x] >> 24);
}

// Empty pixels blend to nothing, so leaving them out changes no drawn pixel.
RasterizedText CutToCoverage(const SDL_Surface& surface) {
    // The bounds start inside out: the first covered pixel sets all four, and a surface without
    // one leaves right at -1.
    int left = surface.w;
    int right = -1;
    int top = surface.h;
    int bottom = -1;
    for (int row = 0; row < surface.h; ++row) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, row) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    // Blank text such as spaces keeps its box size, although it has no pixels.
    if (right < left) return {.glyphs = std::make_shared<Texture>(0, 0), .left = 0, .top = 0, .boxWidth = surface.w, .boxHeight = surface.h};
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    RasterizedText rasterized{.glyphs = std::make_shared<Texture>(width, height),
                              .left = left,
                              .top = top,
                              .boxWidth = surface.w,
                              .boxHeight = surface.h};
    auto pixels = rasterized.glyphs->MutablePixels();
    for (int row = 0; row < height; ++row) {
        // Rows are written bottom-up: with a height of 3, surface row 0 lands in texture row 2.
        std::uint8_t* target = pixels.data() + static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = 255;
            target[x * 4 + 3] = AlphaAt(surface, left + x, top + row);
        }
    }
    return rasterized;
}

}  // namespace

std::size_t TextRasterizer::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    // Equality compares every field of the style by default; one missing from this list would cost
    // collisions, not wrong matches.
    for (const int part : {key.style.pixelSize, key.style.wrapWidth, static_cast<int>(key.style.alignment)}) {
        hash ^= std::hash<int>{}(part) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextRasterizer::TextRasterizer(Font& textFont, std::size_t cacheCapacity)
    : font(textFont), capacity(std::max<std::size_t>(cacheCapacity, 1)) {}

RasterizedText TextRasterizer::Rasterize(const std::string& text, const TextStyle& style) {
    Key key{text, style};
    if (const auto found = index.find(key); found != index.end()) {
        // Splicing moves the entry to the front without invalidating its iterator, so the index
        // needs no update.
        recent.splice(recent.begin(), recent, found->second);
        return found->second->text;
    }
    // Refused and failed texts are cached too, so their error is not logged again while the entry
    // stays.
    RasterizedText rasterized = Render(text, style);
    recent.push_front({key, rasterized});
    index.emplace(std::move(key), recent.begin());
    if (recent.size() > capacity) {
        // The index entry goes first, because its key is read from the list entry about to be
        // removed. Each miss adds one entry, so removing one is enough.
        index.erase(recent.back().key);
        recent.pop_back();
    }
    return rasterized;
}

RasterizedText TextRasterizer::Render(const std::string& text, const TextStyle& style) {
    const RasterizedText nothing{.glyphs = std::make_shared<Texture>(0, 0), .left = 0, .top = 0, .boxWidth = 0, .boxHeight = 0};
    TTF_Font* face = font.AtPixelSize(style.pixelSize);
    if (text.empty() || face == nullptr) return nothing;
    // The laid-out text covers about its one-line size, however it wraps: a text too large to
    // draw is told, not allocated.
    int oneLineWidth = 0;
    int oneLineHeight = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &oneLineWidth, &oneLineHeight) != 0 ||
        static_cast<std::int64_t>(oneLineWidth) * oneLineHeight > maximumGlyphPixels) {
        Log::Error("text of " + std::to_string(text.size()) + " bytes at " + std::to_string(style.pixelSize) +
                   " px is too large to draw: \"" + text.substr(0, 80) + "...\"");
        return nothing;
    }
    // The alignment is a setting of the face, which texts of the same size share, so it is set
    // before each drawing.
    TTF_SetFontWrappedAlign(face, ToWrappedAlign(style.alignment));
    // Latin text wraps at its spaces as the font library does; CJK text breaks where we choose,
    // and then only at its newlines: the library would add an empty line after a full one.
    const bool breaksItself = style.wrapWidth > 0 && HasCjk(text);
    const std::string laidOut = breaksItself ? BreakLines(text, style.wrapWidth, [face](const std::string& line) {
        int lineWidth = 0;
        // A line that cannot be measured counts as 0 wide and therefore fits.
        return TTF_SizeUTF8(face, line.c_str(), &lineWidth, nullptr) == 0 ? lineWidth : 0;
    }) : text;
    // A wrap length of 0 breaks at newlines alone. Negative widths become 0, since the unsigned
    // cast below would make them huge.
    const int wrapLength = breaksItself ? 0 : std::max(style.wrapWidth, 0);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face, laidOut.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapLength));
    if (rendered == nullptr) {
        Log::Error("cannot draw text \"" + text + "\": " + TTF_GetError());
        return nothing;
    }
    SDL_LockSurface(rendered);
    RasterizedText rasterized = CutToCoverage(*rendered);
    SDL_UnlockSurface(rendered);
    // The cut has copied its pixels by now, so the surface can go.
    SDL_FreeSurface(rendered);
    rasterized.glyphs->name = text;
    return rasterized;
}

}  // namespace pelmora
