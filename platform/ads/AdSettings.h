#pragma once
// The advertising settings: the SDK's application id and one slot id per placement, all decimal
// strings. The values are ours; the simulated SDK checks only their form.

#include <string>

namespace pelmora {

struct AdSettings {
    std::string applicationId = "5142021";
    std::string splashSlotId = "887420001";
    std::string rewardVideoSlotId = "945420002";
    std::string fullScreenVideoSlotId = "945420003";
    std::string expressFullScreenVideoSlotId = "945420004";
    std::string expressBannerSlotId = "945420005";
};

}  // namespace pelmora
