#pragma once
// How the simulated SDK answers: each field forces one path, so a test or a demo can walk
// every branch the game handles. Changes apply to the requests made after them.

#include <string>
#include <vector>

namespace pelmora {

struct AdLoadOutcome {
    bool fills = true;
    int errorCode = 20001;
    std::string errorMessage = "no ad to fill";
    bool isCached = true;  // a video also reports that it is cached
};

enum class RewardTiming { BeforeClose, AfterClose };

enum class DownloadEventKind { Active, Paused, Failed, Finished, Installed };

struct DownloadStep {
    DownloadEventKind kind = DownloadEventKind::Active;
    long long totalBytes = 0;
    long long currentBytes = 0;
};

struct SimulatedAdOutcomes {
    bool startSucceeds = true;
    std::string startFailureMessage = "start-up refused";

    AdLoadOutcome rewardVideo{};
    AdLoadOutcome fullScreenVideo{};
    AdLoadOutcome splash{};
    AdLoadOutcome expressBanner{};
    bool splashTimesOut = false;

    int interactionType = 3;        // videos and banners
    int splashInteractionType = 3;  // 4: the splash advertises a download

    bool rewardVerified = true;
    int rewardErrorCode = 30001;
    std::string rewardErrorMessage = "reward not verified";
    RewardTiming rewardTiming = RewardTiming::BeforeClose;

    bool playbackFails = false;
    bool bannerRenderFails = false;

    float videoSeconds = 15;
    float splashSeconds = 5;
    float downloadStepSeconds = 1;
    // Played after a click on an ad of the download type that has a download listener.
    std::vector<DownloadStep> downloadSequence = {
        {DownloadEventKind::Active, 8'000'000, 2'000'000},
        {DownloadEventKind::Active, 8'000'000, 6'000'000},
        {DownloadEventKind::Finished, 8'000'000, 8'000'000},
        {DownloadEventKind::Installed, 8'000'000, 8'000'000},
    };
};

}  // namespace pelmora
