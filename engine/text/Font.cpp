#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {

std::unique_ptr<Font> Font::OpenDefault() {
    std::optional<std::string> bytes = Resources::LoadBytes(defaultPath, ResourceKind::Font);
    if (!bytes) {
        Log::Error("no usable font: the game's face " + std::string(defaultPath) + " is missing from the assets");
        return nullptr;
    }
    return std::make_unique<Font>(std::string(defaultPath), std::move(*bytes));
}

Font::Font(std::string faceName, std::string fileBytes) : name(std::move(faceName)), bytes(std::move(fileBytes)) {
    // TTF_Init counts its callers, so each font may start and stop the library.
    if (TTF_Init() != 0) Log::Error(std::string("cannot start the text library: ") + TTF_GetError());
}

Font::~Font() {
    for (auto& [size, face] : sizes) {
        if (face != nullptr) TTF_CloseFont(face);
    }
    TTF_Quit();
}

TTF_Font* Font::AtPixelSize(int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    const auto found = sizes.find(pixelSize);
    if (found != sizes.end()) return found->second;
    // At SDL2_ttf's 72 dots per inch a point is one pixel.
    TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (face == nullptr) {
        Log::Error("cannot open font " + name + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    }
    sizes.emplace(pixelSize, face);
    return face;
}

bool Font::HasGlyph(char32_t character) {
    TTF_Font* face = AtPixelSize(16);
    return face != nullptr && TTF_GlyphIsProvided32(face, static_cast<Uint32>(character)) != 0;
}

}  // namespace pelmora
