#pragma once
// The one object through which the game talks to the advertising SDK: the ad gate, the rewarded
// video that unlocks a catalogue item, the SDK start-up with the splash ad, and the full-screen
// and banner placements. The first one created becomes the instance and outlives scene loads;
// a copy in a later scene stays an ordinary object of that scene.

#include "engine/core/Component.h"
#include "platform/ads/AdSdk.h"

#include <memory>
#include <string_view>

namespace pelmora {

class AdvertisingSystem;
class HostActivity;

class AdManager : public Component {
public:
    // The express banner's listeners; only they act on banner events.
    static constexpr int bannerListenerType = 1;
    // The settings key holding 1 once the agreement was accepted; the SDK starts only after that.
    static constexpr std::string_view agreementKey = "showUrl";

    // The cached instance, else the first AdManager among the loaded objects (then cached);
    // nullptr when there is none.
    static AdManager* Instance();
    // The splash scene's start-up step: finds the instance early and, once the player has
    // accepted the agreement in an earlier run, starts the SDK.
    static void RunSplashStartupHook();

    void Awake() override;
    void OnDestroy() override;

    // The SDK's ad loader, made by the SDK on first use; each use also lets the SDK ask for the
    // device permissions it needs.
    AdNative& GetAdNative();
    // False through June 2021, local time; logged as "True" or "False".
    bool checkIsShowAds();

    void LoadRewardAd();
    // With no video held the reward is granted at once.
    void ShowRewardAd();
    // Controls may be bound to it; availability is never asked for.
    void IsVideoRewardAvailable();
    // Touching the manager is its purpose: the call makes the instance be found.
    void empty();
    // SDK start-up; its report loads the splash ad. Runs at most once per run.
    void init();

    void LoadSplashAd();
    void LoadFullScreenVideoAd();
    void ShowFullScreenVideoAd();
    void LoadExpressFullScreenVideoAd();
    void ShowExpressFullScreenVideoAd();
    void LoadNativeBannerAd();
    void ShowExpressBannerAd();

    // Host objects, looked up on first use and cached; nullptr when unavailable.
    HostActivity* GetActivity();
    SplashAdManager* GetSplashAdManager();
    NativeAdManager* GetNativeAdManager();

    const std::shared_ptr<RewardVideoAd>& HeldRewardAd() const { return rewardAd; }
    const std::shared_ptr<FullScreenVideoAd>& HeldFullScreenVideoAd() const { return fullScreenVideoAd; }
    const std::shared_ptr<SplashAd>& HeldSplashAd() const { return splashAd; }
    const std::shared_ptr<ExpressAd>& HeldExpressBannerAd() const { return mExpressBannerAd; }
    const std::shared_ptr<NativeAd>& HeldNativeAd() const { return mBannerAd; }
    // The native-ad load listener the manager holds for a native placement.
    std::shared_ptr<NativeAdListener> NativeAdLoadListenerOf() const { return nativeAdListener; }

    PELMORA_MESSAGES(AdManager, Component,
                     {"LoadRewardAd", &AdManager::LoadRewardAd},
                     {"ShowRewardAd", &AdManager::ShowRewardAd},
                     {"IsVideoRewardAvailable", &AdManager::IsVideoRewardAvailable},
                     {"empty", &AdManager::empty},
                     {"init", &AdManager::init},
                     {"LoadSplashAd", &AdManager::LoadSplashAd},
                     {"LoadFullScreenVideoAd", &AdManager::LoadFullScreenVideoAd},
                     {"ShowFullScreenVideoAd", &AdManager::ShowFullScreenVideoAd},
                     {"LoadExpressFullScreenVideoAd", &AdManager::LoadExpressFullScreenVideoAd},
                     {"ShowExpressFullScreenVideoAd", &AdManager::ShowExpressFullScreenVideoAd},
                     {"LoadNativeBannerAd", &AdManager::LoadNativeBannerAd},
                     {"ShowExpressBannerAd", &AdManager::ShowExpressBannerAd})

private:
    // Listeners outlive the manager inside the SDK and the event queue; they reach it through
    // this link, which the manager cuts when it goes.
    struct Link {
        AdManager* manager = nullptr;
    };

    class ManagerListener;
    class RewardLoadListener;
    class RewardPlaybackListener;
    class DownloadListener;
    class FullScreenLoadListener;
    class FullScreenPlaybackListener;
    class SplashLoadListener;
    class SplashInteractionListener;
    class NativeAdLoadListener;
    class ExpressBannerListener;
    class ExpressInteractionListener;
    class DislikeListener;

    AdvertisingSystem& Advertising();

    void OnRewardVideoLoaded(std::shared_ptr<RewardVideoAd> ad);
    void OnRewardVideoClosed();
    // Hands the unlock to the controller of the salon that is loaded.
    void GrantReward();
    void OnFullScreenVideoLoaded(std::shared_ptr<FullScreenVideoAd> ad);
    void OnSplashAdLoaded(std::shared_ptr<SplashAd> ad);
    void RemoveSplashView();
    void KeepNativeAd(std::shared_ptr<NativeAd> ad);
    void ReleaseNativeAd();
    void OnExpressBannerLoaded(std::shared_ptr<ExpressAd> ad);
    void DestroyExpressBanner();

    static AdManager* instance;

    std::shared_ptr<Link> link = std::make_shared<Link>(Link{this});
    AdNative* adNative = nullptr;
    std::shared_ptr<FullScreenVideoAd> fullScreenVideoAd;
    std::shared_ptr<SplashAd> splashAd;
    std::shared_ptr<RewardVideoAd> rewardAd;
    HostActivity* activity = nullptr;
    SplashAdManager* mSplashAdManager = nullptr;
    NativeAdManager* mNativeAdManager = nullptr;
    std::shared_ptr<NativeAd> mBannerAd;
    std::shared_ptr<NativeAdListener> nativeAdListener;
    std::shared_ptr<ExpressAd> mExpressBannerAd;
    bool isSdkStartRequested = false;
};

}  // namespace pelmora
