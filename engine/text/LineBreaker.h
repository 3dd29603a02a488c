#pragma once
// Where wrapped lines break. SDL2_ttf breaks only at spaces and, in text without them, at
// whichever character overflows, so a Chinese line could begin with "，" or end with an
// opening bracket.
// Lines here break at spaces and between CJK characters, but never before closing
// punctuation nor after opening punctuation.

#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

// The pixel width one line of text takes.
using LineMeasure = std::function<int(const std::string& line)>;

// The text with a newline at each break that keeps its lines within `width`; a space at a
// break gives way to the newline. A piece with no break inside that is still too wide stays
// whole on its own line. Newlines already in the text are kept.
std::string BreakLines(std::string_view text, int width, const LineMeasure& measure);

// Whether the text holds CJK characters, which break without spaces.
bool HasCjk(std::string_view text);

}  // namespace pelmora
