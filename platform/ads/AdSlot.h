#pragma once
// What one ad request asks for. The simulated SDK refuses requests that carry a user identifier
// other than the fixed one, so no request can single out a player.

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

enum class AdOrientation { Vertical, Horizontal };

struct AdImageSize {
    int width = 0;
    int height = 0;
};

struct AdExpressViewSize {
    float width = 0;
    float height = 0;
};

struct AdSlot {
    static constexpr std::string_view fixedUserId = "user123";

    std::string codeId{};  // the placement's slot id, a decimal string
    bool supportDeepLink = false;
    AdImageSize imageAcceptedSize{};
    std::optional<AdExpressViewSize> expressViewAcceptedSize{};
    int adCount = 1;
    std::string userId{};
    std::string mediaExtra{};
    std::string rewardName{};
    int rewardAmount = 0;
    AdOrientation orientation = AdOrientation::Vertical;
};

}  // namespace pelmora
