#pragma once
// The game's typeface, found through fontconfig. SDL2_ttf has no fallback between fonts, so
// one face must cover every string: the CJK face, which carries Latin too.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace pelmora {

struct FontFile {
    std::string path;
    int faceIndex = 0;  // inside a collection (.ttc)
};

class Font {
public:
    static constexpr const char* preferredFamily = "WenQuanYi Micro Hei";
    static constexpr const char* fallbackFamily = "DejaVu Sans";

    // The file fontconfig holds for exactly this family, if any.
    static std::optional<FontFile> Find(const std::string& family);
    // The preferred face, else the fallback with a warning; nullptr (logged) with neither.
    static std::unique_ptr<Font> OpenDefault();

    explicit Font(FontFile file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Larger sizes are drawn at this one: no text of the game comes near it.
    static constexpr int maximumPixelSize = 512;
    // Faces kept open at once; the least recently used closes when another size is asked for.
    static constexpr std::size_t maximumOpenSizes = 16;

    // The face at a pixel size (clamped to maximumPixelSize), valid until the next call; nullptr
    // (logged) when it cannot be opened.
    TTF_Font* AtPixelSize(int pixelSize);
    std::size_t OpenSizeCount() const { return sizes.size(); }
    const FontFile& File() const { return file; }

private:
    FontFile file;
    struct OpenFace {
        TTF_Font* face = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<int, OpenFace> sizes;
    std::uint64_t uses = 0;
};

}  // namespace pelmora
