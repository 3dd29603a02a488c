#pragma once
// The game's typeface, shipped under assets/Fonts/ and read through the resources like any art,
// so a build needs no system fonts. SDL2_ttf has no fallback between fonts, so one face covers
// every string: a CJK face that carries Latin too, cut down to the characters the game shows
// (tools/content/fonts).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace pelmora {

class Font {
public:
    static constexpr std::string_view defaultPath = "Fonts/wqy-microhei-subset";

    // The shipped face from the assets root; nullptr (logged) when it cannot be read.
    static std::unique_ptr<Font> OpenDefault();

    // `name` names the face in log lines; `fileBytes` is the whole font file.
    Font(std::string name, std::string fileBytes);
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
    // Whether the face draws the character rather than a box.
    bool HasGlyph(char32_t character);
    const std::string& Name() const { return name; }

private:
    std::string name;
    // SDL2_ttf reads the face from this memory for as long as a size of it is open.
    std::string bytes;
    struct OpenFace {
        TTF_Font* face = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<int, OpenFace> sizes;
    std::uint64_t uses = 0;
};

}  // namespace pelmora
