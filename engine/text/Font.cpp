#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

constexpr int probePixelSize = 16;
// Letters every language of the game shows among its texts.
constexpr char probeText[] = "Pelmora 0123";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < count; ++index) value = (value << 8) | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

// The face's table directory against its bytes: a cut file has tables past its end, and a
// spoiled byte breaks its table's checksum (FreeType checks neither before drawing).
std::optional<std::string> FontFileProblem(std::string_view bytes) {
    constexpr std::size_t directoryStart = 12;
    constexpr std::size_t recordSize = 16;
    if (bytes.size() < directoryStart) return "is too short for a font";
    const std::size_t tableCount = BigEndian(bytes, 4, 2);
    if (directoryStart + tableCount * recordSize > bytes.size()) return "ends inside its table directory";
    for (std::size_t table = 0; table < tableCount; ++table) {
        const std::size_t record = directoryStart + table * recordSize;
        const std::string tag(bytes.substr(record, 4));
        const std::uint32_t expected = BigEndian(bytes, record + 4, 4);
        const std::size_t offset = BigEndian(bytes, record + 8, 4);
        const std::size_t length = BigEndian(bytes, record + 12, 4);
        if (offset > bytes.size() || length > bytes.size() - offset) return "is cut short: its table " + tag + " runs past the end";
        std::uint32_t sum = 0;
        for (std::size_t word = 0; word < length; word += 4) {
            // The last word is padded with zeros; the head table's own adjustment field counts as zero.
            std::uint32_t value = 0;
            for (std::size_t index = 0; index < 4; ++index) {
                const std::size_t at = word + index;
                value = (value << 8) | (at < length ? static_cast<unsigned char>(bytes[offset + at]) : 0u);
            }
            if (tag == "head" && word == 8) value = 0;
            sum += value;
        }
        if (sum != expected) return "is damaged: its table " + tag + " does not match its checksum";
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Font> Font::OpenDefault() {
    std::optional<std::string> bytes = Resources::LoadBytes(defaultPath, ResourceKind::Font);
    if (!bytes) {
        Log::Error("no usable font: the game's face " + std::string(defaultPath) + " could not be read");
        return nullptr;
    }
    const std::string fileName = Resources::FileName(defaultPath, ResourceKind::Font);
    // A damaged face still draws most texts, which beats none; it is said once, here.
    if (const std::optional<std::string> problem = FontFileProblem(*bytes)) {
        Log::Warning(fileName + " " + *problem + "; some texts may show boxes or nothing");
    }
    auto font = std::make_unique<Font>(fileName, std::move(*bytes));
    // One that cannot draw a word is no font.
    TTF_Font* face = font->AtPixelSize(probePixelSize);
    if (face == nullptr) return nullptr;
    SDL_Surface* probe = TTF_RenderUTF8_Blended(face, probeText, SDL_Color{255, 255, 255, 255});
    const bool isDrawn = probe != nullptr;
    SDL_FreeSurface(probe);
    const bool hasGlyphs = std::all_of(std::begin(probeText), std::end(probeText) - 1, [&](char letter) {
        return TTF_GlyphIsProvided32(face, static_cast<unsigned char>(letter)) != 0;
    });
    if (!isDrawn || !hasGlyphs) {
        Log::Error("no usable font: " + fileName + (isDrawn ? " has no glyphs for \"" : " cannot draw \"") + probeText +
                   "\"" + (isDrawn ? "" : std::string(": ") + TTF_GetError()));
        return nullptr;
    }
    return font;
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
    TTF_Font* face = AtPixelSize(probePixelSize);
    return face != nullptr && TTF_GlyphIsProvided32(face, static_cast<Uint32>(character)) != 0;
}

}  // namespace pelmora
