#include "engine/text/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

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

}  // namespace

std::size_t TextRasterizer::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    for (const int part : {key.style.pixelSize, key.style.wrapWidth, static_cast<int>(key.style.alignment)}) {
        hash ^= std::hash<int>{}(part) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextRasterizer::TextRasterizer(Font& textFont, std::size_t cacheCapacity)
    : font(textFont), capacity(std::max<std::size_t>(cacheCapacity, 1)) {}

std::shared_ptr<Texture> TextRasterizer::Rasterize(const std::string& text, const TextStyle& style) {
    Key key{text, style};
    if (const auto found = index.find(key); found != index.end()) {
        recent.splice(recent.begin(), recent, found->second);
        return found->second->texture;
    }
    auto texture = Render(text, style);
    recent.push_front({key, texture});
    index.emplace(std::move(key), recent.begin());
    if (recent.size() > capacity) {
        index.erase(recent.back().key);
        recent.pop_back();
    }
    return texture;
}

std::shared_ptr<Texture> TextRasterizer::Render(const std::string& text, const TextStyle& style) {
    TTF_Font* face = font.AtPixelSize(style.pixelSize);
    if (text.empty() || face == nullptr) return std::make_shared<Texture>(0, 0);
    TTF_SetFontWrappedAlign(face, ToWrappedAlign(style.alignment));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    if (rendered == nullptr) {
        Log::Error("cannot draw text \"" + text + "\": " + TTF_GetError());
        return std::make_shared<Texture>(0, 0);
    }
    // Blended output is ARGB8888 in the glyph colour; only its alpha carries the shapes.
    auto texture = std::make_shared<Texture>(rendered->w, rendered->h);
    texture->name = text;
    auto pixels = texture->MutablePixels();
    SDL_LockSurface(rendered);
    for (int row = 0; row < rendered->h; ++row) {
        const auto* source =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rendered->pixels) + row * rendered->pitch);
        std::uint8_t* target = pixels.data() + static_cast<std::size_t>(rendered->h - 1 - row) * rendered->w * 4;
        for (int x = 0; x < rendered->w; ++x) {
            target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = 255;
            target[x * 4 + 3] = static_cast<std::uint8_t>(source[x] >> 24);
        }
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    return texture;
}

}  // namespace pelmora
