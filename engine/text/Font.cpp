#include "engine/text/Font.h"

#include <algorithm>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include "engine/core/Log.h"

namespace pelmora {

std::optional<FontFile> Font::Find(const std::string& family) {
    // A configuration of our own, freed after the lookup: the process-wide one lives until
    // exit and shows up as a leak in sanitizer runs.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       &FcConfigDestroy);
    if (!config) return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern == nullptr) return std::nullopt;
    FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config.get(), pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return std::nullopt;

    // fontconfig always offers its closest face; only the family asked for will do.
    std::optional<FontFile> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* path = nullptr;
    int faceIndex = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
        found = FontFile{reinterpret_cast<const char*>(path), faceIndex};
    }
    FcPatternDestroy(match);
    return found;
}

std::unique_ptr<Font> Font::OpenDefault() {
    if (auto preferred = Find(preferredFamily)) return std::make_unique<Font>(*preferred);
    if (auto fallback = Find(fallbackFamily)) {
        Log::Warning(std::string("font ") + preferredFamily + " not installed (fonts-wqy-microhei); using " +
                     fallbackFamily + ", Chinese text will show as boxes");
        return std::make_unique<Font>(*fallback);
    }
    Log::Error(std::string("no usable font: install fonts-wqy-microhei (") + preferredFamily + ")");
    return nullptr;
}

Font::Font(FontFile fontFile) : file(std::move(fontFile)) {
    // TTF_Init counts its callers, so each font may start and stop the library.
    if (TTF_Init() != 0) Log::Error(std::string("cannot start the text library: ") + TTF_GetError());
}

Font::~Font() {
    for (auto& [size, open] : sizes) {
        if (open.face != nullptr) TTF_CloseFont(open.face);
    }
    TTF_Quit();
}

TTF_Font* Font::AtPixelSize(int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, maximumPixelSize);
    if (const auto found = sizes.find(pixelSize); found != sizes.end()) {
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
    TTF_Font* face = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    if (face == nullptr) {
        Log::Error("cannot open font " + file.path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    }
    sizes.emplace(pixelSize, OpenFace{.face = face, .lastUse = ++uses});
    return face;
}

}  // namespace pelmora
