#pragma once
// Our own advertising SDK for a children's game: it sends no request, collects and stores
// nothing, and shows our cards through an AdPresenter. It drives the game's listeners exactly
// as a real SDK would, with the paths chosen by SimulatedAdOutcomes, and keeps time by Tick.

#include "engine/core/MainThreadQueue.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/SimulatedAdOutcomes.h"

#include <memory>

namespace pelmora {

class SimulatedAdSdk : public AdSdk, public SplashAdManager, public NativeAdManager {
public:
    // Error codes of requests the SDK refuses before any outcome applies.
    static constexpr int notStartedError = 40000;
    static constexpr int invalidSlotError = 40001;
    static constexpr int userIdRefusedError = 40002;

    // The presenter must outlive the SDK; the SDK takes its cards down when it goes.
    explicit SimulatedAdSdk(AdPresenter& presenter, SimulatedAdOutcomes outcomes = {},
                            MainThreadQueue& queue = MainThreadQueue::Shared());
    ~SimulatedAdSdk() override;
    SimulatedAdSdk(const SimulatedAdSdk&) = delete;
    SimulatedAdSdk& operator=(const SimulatedAdSdk&) = delete;

    void SetOutcomes(SimulatedAdOutcomes outcomes);

    void Start(const AdSettings& settings, StartCallback onComplete) override;
    AdNative& GetAdNative() override;
    bool RequestPermissionIfNecessary() override;
    SplashAdManager& GetSplashAdManager() override;
    NativeAdManager& GetNativeAdManager() override;
    void Tick(float seconds) override;
    // The back key while a full-screen card is up belongs to the card, as on a phone: a finished
    // video closes, a playing full-screen video or a counting splash is skipped, and a rewarded
    // video keeps playing (one stray press must not forfeit a child's prize; its Skip control
    // stays). False when no full-screen card is up.
    bool OnBackKey();

    void ShowSplashAd(std::shared_ptr<SplashAd> ad) override;
    void RemoveSplashView() override;

    void ShowExpressBannerAd(std::shared_ptr<ExpressAd> ad,
                             std::shared_ptr<ExpressAdInteractionListener> interactionListener,
                             std::shared_ptr<AdDislikeListener> dislikeListener) override;
    void DestroyExpressAd(std::shared_ptr<ExpressAd> ad) override;

    struct State;

private:
    class Loader;

    std::shared_ptr<State> state;
    std::unique_ptr<Loader> loader;
};

}  // namespace pelmora
