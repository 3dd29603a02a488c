#include "rules/AdManager.h"

#include "rules/AdManagerListeners.h"
#include "rules/AdvertisingSystem.h"
#include "rules/SalonLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Settings.h"

#include <string>
#include <utility>

namespace pelmora {
namespace {

constexpr AdImageSize acceptedImageSize{.width = 1080, .height = 1920};

// Every ad the manager holds is released by the SDK's Dispose before it is dropped.
template <class Ad>
void Release(std::shared_ptr<Ad>& held) {
    if (!held) return;
    held->Dispose();
    held.reset();
}

// Holds a newly loaded ad. Two loads in flight (a close, then a salon start) must not leave the
// first one unreleased.
template <class Ad>
void Keep(std::shared_ptr<Ad>& held, std::shared_ptr<Ad> ad) {
    if (held && held != ad) held->Dispose();
    held = std::move(ad);
}

}  // namespace

AdManager* AdManager::instance = nullptr;

AdManager* AdManager::Instance() {
    if (instance) return instance;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    instance = engine->FindComponentOfType<AdManager>();
    return instance;
}

void AdManager::RunSplashStartupHook() {
    AdManager* manager = Instance();
    if (!manager) {
        Log::Warning("no AdManager in the scene: the advertising start-up is skipped");
        return;
    }
    manager->empty();
    if (Settings::GetInt(agreementKey, 0) == 1) manager->init();
}

void AdManager::Awake() {
    GetSceneObject().SetName("AdManager");
    // Installed now, while no system phase is running, rather than on the first ad call.
    Advertising();
    nativeAdListener = std::make_shared<NativeAdLoadListener>(link);
    if (Instance() && instance != this) return;
    instance = this;
    GetEngine().DontDestroyOnLoad(GetSceneObject());
}

void AdManager::OnDestroy() {
    link->manager = nullptr;
    ReleaseNativeAd();
    if (instance == this) instance = nullptr;
}

AdvertisingSystem& AdManager::Advertising() { return AdvertisingSystem::Of(GetEngine()); }

AdNative& AdManager::GetAdNative() {
    AdSdk& sdk = Advertising().Sdk();
    if (!adNative) adNative = &sdk.GetAdNative();
    sdk.RequestPermissionIfNecessary();
    return *adNative;
}

bool AdManager::checkIsShowAds() {
    const LocalDateTime now = Advertising().Clock().Now();
    const bool isShowingAds = !(now.year == 2021 && now.month == 6 && now.day <= 30);
    Log::Info(TrueFalseText(isShowingAds));
    return isShowingAds;
}

// Rewarded video

void AdManager::LoadRewardAd() {
    Release(rewardAd);
    const AdSlot slot{.codeId = Advertising().Settings().rewardVideoSlotId,
                      .supportDeepLink = true,
                      .imageAcceptedSize = acceptedImageSize,
                      .userId = std::string(AdSlot::fixedUserId),
                      .mediaExtra = "media_extra",
                      .orientation = AdOrientation::Vertical};
    GetAdNative().LoadRewardVideoAd(slot, std::make_shared<RewardLoadListener>(link));
}

void AdManager::OnRewardVideoLoaded(std::shared_ptr<RewardVideoAd> ad) {
    Log::Info("OnRewardVideoAdLoad");
    if (!ad) return;
    Keep(rewardAd, std::move(ad));
    rewardAd->SetRewardAdInteractionListener(std::make_shared<RewardPlaybackListener>(link));
    rewardAd->SetDownloadListener(std::make_shared<DownloadListener>());
}

void AdManager::ShowRewardAd() {
    if (!rewardAd) {
        GrantReward();
        return;
    }
    rewardAd->ShowRewardVideoAd();
}

void AdManager::OnRewardVideoClosed() {
    // Only forgotten: the SDK has already taken the finished video off the screen.
    rewardAd.reset();
    LoadRewardAd();
}

void AdManager::GrantReward() {
    const std::string& sceneName = GetEngine().ActiveSceneName();
    // Only the salons that lock items behind a video take the reward.
    const SalonScene* scene = salonLine::Find(sceneName);
    if (!scene || !scene->receivesRewards) return;
    SceneObject* controller = GetEngine().ActiveScene().Find(scene->controllerObject);
    if (!controller) {
        Log::Warning("reward not handed over: no " + std::string(scene->controllerObject) + " in " + sceneName);
        return;
    }
    SendMessage(*controller, "OnUnlockItemVideo");
}

void AdManager::IsVideoRewardAvailable() {}

void AdManager::empty() {}

// SDK start-up and the splash ad

void AdManager::init() {
    if (isSdkStartRequested) {
        Log::Warning("advertising SDK already started in this run");
        return;
    }
    isSdkStartRequested = true;
    Advertising().Sdk().Start(Advertising().Settings(), [](bool success, const std::string& message) {
        Log::Info("AdSdk start-up success:" + std::string(TrueFalseText(success)) + " message:" + message);
        if (AdManager* manager = Instance()) manager->LoadSplashAd();
    });
}

void AdManager::LoadSplashAd() {
    // The splash goes ahead whatever the gate says; the value is only written down.
    checkIsShowAds();
    Log::Info("Debug + LoadSplashAd");
    const AdSlot slot{.codeId = Advertising().Settings().splashSlotId, .imageAcceptedSize = acceptedImageSize};
    GetAdNative().LoadSplashAd(slot, std::make_shared<SplashLoadListener>(link, GetActivity(), GetSplashAdManager()));
}

void AdManager::OnSplashAdLoaded(std::shared_ptr<SplashAd> ad) {
    splashAd = std::move(ad);
    splashAd->SetSplashInteractionListener(std::make_shared<SplashInteractionListener>(link));
    if (splashAd->GetInteractionType() == downloadInteractionType) {
        Log::Info("Debugsplash is download type ");
        splashAd->SetDownloadListener(std::make_shared<DownloadListener>());
    }
}

void AdManager::RemoveSplashView() {
    SplashAdManager* splashManager = GetSplashAdManager();
    if (splashManager && GetActivity()) splashManager->RemoveSplashView();
}

// Full-screen videos

void AdManager::LoadFullScreenVideoAd() {
    Release(fullScreenVideoAd);
    const AdSlot slot{.codeId = Advertising().Settings().fullScreenVideoSlotId,
                      .supportDeepLink = true,
                      .imageAcceptedSize = acceptedImageSize,
                      .orientation = AdOrientation::Vertical};
    GetAdNative().LoadFullScreenVideoAd(slot, std::make_shared<FullScreenLoadListener>(link));
}

void AdManager::LoadExpressFullScreenVideoAd() {
    const AdSlot slot{.codeId = Advertising().Settings().expressFullScreenVideoSlotId,
                      .supportDeepLink = true,
                      .imageAcceptedSize = acceptedImageSize,
                      .orientation = AdOrientation::Horizontal};
    GetAdNative().LoadExpressFullScreenVideoAd(slot, std::make_shared<FullScreenLoadListener>(link));
}

void AdManager::OnFullScreenVideoLoaded(std::shared_ptr<FullScreenVideoAd> ad) {
    Log::Info("OnFullScreenAdLoad");
    if (!ad) return;
    Keep(fullScreenVideoAd, std::move(ad));
    fullScreenVideoAd->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenPlaybackListener>(link));
    fullScreenVideoAd->SetDownloadListener(std::make_shared<DownloadListener>());
}

void AdManager::ShowFullScreenVideoAd() {
    if (!fullScreenVideoAd) {
        Log::Error("请先加载广告");
        return;
    }
    fullScreenVideoAd->ShowFullScreenVideoAd();
}

void AdManager::ShowExpressFullScreenVideoAd() { ShowFullScreenVideoAd(); }

// Express banner

void AdManager::KeepNativeAd(std::shared_ptr<NativeAd> ad) { Keep(mBannerAd, std::move(ad)); }

void AdManager::ReleaseNativeAd() { Release(mBannerAd); }

void AdManager::LoadNativeBannerAd() {
    ReleaseNativeAd();
    const AdSlot slot{.codeId = Advertising().Settings().expressBannerSlotId,
                      .supportDeepLink = true,
                      .imageAcceptedSize = acceptedImageSize,
                      .expressViewAcceptedSize = AdExpressViewSize{.width = 320, .height = 50},
                      .adCount = 1,
                      .orientation = AdOrientation::Horizontal};
    GetAdNative().LoadExpressBannerAd(slot, std::make_shared<ExpressBannerListener>(link, bannerListenerType));
}

void AdManager::OnExpressBannerLoaded(std::shared_ptr<ExpressAd> ad) {
    // The banner on screen stays until its successor arrives, then goes: the new one takes the
    // handle, and a strip left up without one could never be taken down again.
    if (mExpressBannerAd != ad) DestroyExpressBanner();
    mExpressBannerAd = std::move(ad);
    ShowExpressBannerAd();
}

void AdManager::ShowExpressBannerAd() {
    if (!mExpressBannerAd) {
        Log::Error("请先加载广告");
        return;
    }
    NativeAdManager* nativeManager = GetNativeAdManager();
    if (!nativeManager || !GetActivity()) {
        Log::Warning("banner not shown: no host activity");
        return;
    }
    mExpressBannerAd->SetSlideIntervalTime(30'000);
    nativeManager->ShowExpressBannerAd(mExpressBannerAd,
                                       std::make_shared<ExpressInteractionListener>(bannerListenerType),
                                       std::make_shared<DislikeListener>(link, bannerListenerType));
}

void AdManager::DestroyExpressBanner() {
    if (!mExpressBannerAd) return;
    if (NativeAdManager* nativeManager = GetNativeAdManager()) nativeManager->DestroyExpressAd(mExpressBannerAd);
    mExpressBannerAd.reset();
}

// Host objects

HostActivity* AdManager::GetActivity() {
    if (!activity) activity = Advertising().CurrentActivity();
    return activity;
}

SplashAdManager* AdManager::GetSplashAdManager() {
    if (!mSplashAdManager) mSplashAdManager = &Advertising().Sdk().GetSplashAdManager();
    return mSplashAdManager;
}

NativeAdManager* AdManager::GetNativeAdManager() {
    if (!mNativeAdManager) mNativeAdManager = &Advertising().Sdk().GetNativeAdManager();
    return mNativeAdManager;
}

}  // namespace pelmora
