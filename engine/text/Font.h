#pragma once
// The game's typeface, found through fontconfig. SDL2_ttf has no fallback between fonts, so
// one face must cover every string: the CJK face, which carries Latin too.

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

    // The face at a pixel size (opened once per size); nullptr (logged once) when it cannot be.
    TTF_Font* AtPixelSize(int pixelSize);
    const FontFile& File() const { return file; }

private:
    FontFile file;
    std::map<int, TTF_Font*> sizes;
};

}  // namespace pelmora
