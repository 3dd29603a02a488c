// Input: the spa art's places (Spa/layout.json), a zero byte, then its tool tips (Spa/tool_tips.json).
#include "fuzz/FuzzSupport.h"
#include "scenes/spa/SpaArtLayout.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> texts = FuzzTexts(data, size);
    const auto text = [&texts](std::size_t index) {
        return index < texts.size() ? std::optional<std::string>(texts[index]) : std::nullopt;
    };
    SpaArtLayout::FromTexts(text(0), text(1));
    return 0;
}
}  // namespace pelmora
