#pragma once
// Turns UTF-8 text into a texture of white glyphs whose alpha is their coverage, so the UI
// tints it with its colour. The texture holds only the pixels the glyphs cover, placed within
// the laid-out box (a wrapped line is as wide as its wrap width, mostly empty), so drawing it
// blends no empty pixels. Recently used results are kept, up to a small bound.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/resources/Texture.h"

namespace pelmora {

class Font;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    // Lines break at words to fit this many pixels; 0 breaks only at newlines.
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Left;

    bool operator==(const TextStyle&) const = default;
};

// The glyphs cut to what they cover and where the cut sits in the laid-out box, in pixels from
// its top-left corner.
struct RasterizedText {
    std::shared_ptr<Texture> glyphs;
    int left = 0;
    int top = 0;
    int boxWidth = 0;
    int boxHeight = 0;
};

class TextRasterizer {
public:
    // A text whose glyphs would cover more is refused (logged): 64 MB of pixels, several screens.
    static constexpr std::int64_t maximumGlyphPixels = 4096 * 4096;

    explicit TextRasterizer(Font& font, std::size_t capacity = 64);

    // The glyphs are never null: empty or blank text, or text that cannot be drawn (logged),
    // gives a 0 x 0 texture. The same text and style give the same texture while it stays cached.
    RasterizedText Rasterize(const std::string& text, const TextStyle& style);
    std::size_t CachedCount() const { return recent.size(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        RasterizedText text;
    };

    RasterizedText Render(const std::string& text, const TextStyle& style);

    Font& font;
    std::size_t capacity;
    // Most recently used first.
    std::list<Entry> recent;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
};

}  // namespace pelmora
