/*
 * Wraps UTF-8 text to a pixel width that the caller's measure function judges. BreakLines cuts the
 * text at its newlines and gives each paragraph to a ParagraphBreaker, which decodes it into
 * characters, tries each permitted break in turn and fills every line as far as it goes. HasCjk
 * shares the decoder and the character ranges.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pelmora {
namespace {

// The offset counts bytes from the start of the decoded text, so lines can be chosen by character
// and still cut out by byte.
struct Character {
    char32_t code = 0;
    std::size_t offset = 0;
};

// Malformed bytes pass through as themselves; only the break positions depend on decoding.
std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Stray continuation bytes lie below 0xc0 and count as one byte, like ASCII. For e4 b8 ad
        // the length is 3, the mask 0x0f leaves 4, and the loop builds 0x138, then 0x4e2d.
        const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3f);
        }
        characters.push_back({code, at});
        // A sequence cut short by the end of the text advances only to that end.
        at += std::min(length, text.size() - at);
    }
    return characters;
}

bool IsCjk(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xfe30 && code <= 0xfe4f) || (code >= 0xff00 && code <= 0xffef) || code >= 0x20000;
}

// Full-width and ASCII closing marks, ellipsis, closing quotes, iteration and prolonged-sound marks.
// Escaped, so the source holds no character the shipped face need not draw.
bool IsClosing(char32_t code) {
    static constexpr std::u32string_view closing = U"\uFF0C\u3002\u3001\uFF1B\uFF1A\uFF01\uFF1F\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u3017\u3019\u301B\u301E\uFF5D\uFF3D\uFF0E\uFF05\u2026\u2019\u201D\u3005\u30FC\u30FB\uFF5E),.;:!?]}%";
    return closing.find(code) != std::u32string_view::npos;
}

// Full-width and ASCII opening brackets and opening quotes.
bool IsOpening(char32_t code) {
    static constexpr std::u32string_view opening = U"\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3016\u3018\u301A\u301D\uFF5B\uFF3B\u2018\u201C([{";
    return opening.find(code) != std::u32string_view::npos;
}

bool IsSpace(char32_t code) { return code == U' '; }

// The index must be at least 1 and below the character count. Refusing a break before a space
// keeps a run of spaces together at the end of the line, where Line trims it.
bool MayBreakBefore(const std::vector<Character>& characters, std::size_t index) {
    const char32_t before = characters[index - 1].code;
    const char32_t after = characters[index].code;
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    return (IsCjk(before) || IsCjk(after)) && !IsClosing(after) && !IsOpening(before);
}

class ParagraphBreaker {
public:
    ParagraphBreaker(std::string_view paragraphText, int lineWidth, const LineMeasure& lineMeasure)
        : text(paragraphText), characters(Decode(paragraphText)), width(lineWidth), measure(lineMeasure) {}

    std::string Break() {
        const std::size_t count = characters.size();
        std::size_t lineStart = 0;
        std::size_t lastFit = 0;
        // With characters 10 wide and a width of 25, four CJK characters fit up to index 2; index
        // 3 measures 30, so the first two are emitted and the rest follow as a second line. The
        // end of the paragraph always counts as a break.
        for (std::size_t index = 1; index <= count;) {
            if (index < count && !MayBreakBefore(characters, index)) {
                ++index;
            } else if (measure(Line(lineStart, index)) <= width) {
                lastFit = index++;
            } else if (lastFit > lineStart) {
                // End the line at the last break that fitted and measure this one again from there.
                Emit(lineStart, lastFit);
                // The index stays put, and lastFit now equals lineStart, so the next pass must
                // either fit the piece or emit it whole; the loop cannot stall here.
                lineStart = lastFit;
            } else {
                Emit(lineStart, index);
                lineStart = lastFit = index++;
            }
        }
        // Nothing remains when the last piece was too wide and already emitted whole, or when the
        // paragraph is empty.
        if (lineStart < count) Emit(lineStart, count);
        return broken;
    }

private:
    std::size_t Offset(std::size_t index) const { return index < characters.size() ? characters[index].offset : text.size(); }

    // The characters from `first` up to `end`, without the spaces a break leaves at the end.
    std::string Line(std::size_t first, std::size_t end) const {
        while (end > first && IsSpace(characters[end - 1].code)) --end;
        return std::string(text.substr(Offset(first), Offset(end) - Offset(first)));
    }

    void Emit(std::size_t first, std::size_t end) {
        // Lines after the first start beyond character 0, so the newline goes in front of them and
        // none trails the paragraph.
        if (first > 0) broken += '\n';
        broken += end == characters.size() ? std::string(text.substr(Offset(first))) : Line(first, end);
    }

    std::string_view text;
    std::vector<Character> characters;
    int width;
    // Held by reference, like the viewed text, so both must outlive the breaker; BreakLines uses
    // it within a single expression.
    const LineMeasure& measure;
    std::string broken;
};

}  // namespace

std::string BreakLines(std::string_view text, int width, const LineMeasure& measure) {
    std::string result;
    for (std::size_t start = 0;;) {
        const std::size_t newline = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        result += ParagraphBreaker(paragraph, width, measure).Break();
        if (newline == std::string_view::npos) return result;
        result += '\n';
        // After a final newline this equals the text size, which substr accepts; the empty last
        // paragraph adds nothing and the newline is kept.
        start = newline + 1;
    }
}

bool HasCjk(std::string_view text) {
    const std::vector<Character> characters = Decode(text);
    return std::any_of(characters.begin(), characters.end(), [](const Character& character) { return IsCjk(character.code); });
}

}  // namespace pelmora
