/*
 * Opens SDL_ttf faces from one in-memory font file, one per pixel size, and keeps a bounded set of
 * them open. Faces read from the stored bytes without copying them, so those bytes must stay
 * unchanged while a face is open. The Font owns the faces: a pointer from AtPixelSize can be
 * closed by a later call that needs room for another size, so ask again instead of keeping it.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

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
    // Faces must close before TTF_Quit, and the bytes they read from outlive this body.
    for (auto& [size, open] : sizes) {
        if (open.face != nullptr) TTF_CloseFont(open.face);
    }
    TTF_Quit();
}

TTF_Font* Font::AtPixelSize(int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, maximumPixelSize);
    if (const auto found = sizes.find(pixelSize); found != sizes.end()) {
        // A running count serves as the clock: the smallest lastUse marks the size unused for
        // longest.
        found->second.lastUse = ++uses;
        return found->second.face;
    }
    // Sizes that follow something that keeps changing would otherwise each hold a face for good.
    if (sizes.size() >= maximumOpenSizes) {
        const auto oldest = std::min_element(sizes.begin(), sizes.end(), [](const auto& left, const auto& right) {
            return left.second.lastUse < right.second.lastUse;
        });
        if (oldest->second.face != nullptr) TTF_CloseFont(oldest->second.face);
        sizes.erase(oldest);
    }
    // At SDL2_ttf's 72 dots per inch a point is one pixel.
    TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (face == nullptr) {
        Log::Error("cannot open font " + name + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    }
    // A failed open is stored as null too, so asking for that size again neither retries nor logs
    // until the entry is evicted.
    sizes.emplace(pixelSize, OpenFace{.face = face, .lastUse = ++uses});
    return face;
}

bool Font::HasGlyph(char32_t character) {
    // Any size would answer the same; this one takes a place in the cache like others and may
    // evict one.
    TTF_Font* face = AtPixelSize(16);
    return face != nullptr && TTF_GlyphIsProvided32(face, static_cast<Uint32>(character)) != 0;
}

}  // namespace pelmora
