#include "rules/AdManager.h"

#include "rules/AdManagerListeners.h"
#include "rules/AdvertisingSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "kit/ShowUrl.h"
#include "engine/core/Settings.h"

#include <string>
#include <utility>

namespace pelmora {
namespace {

constexpr AdImageSize acceptedImageSize{.width = 1080, .height = 1920};

struct RewardReceiver {
    std::string_view scene;
    std::string_view controllerObject;
};

// The salons that lock items behind a video, and the object their controller sits on.
constexpr RewardReceiver rewardReceivers[] = {
    {.scene = "DressUp", .controllerObject = "DressUpSalonController"},
    {.scene = "FacePaintSalon", .controllerObject = "FacePaintSalon"},
};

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
    if (Settings::GetInt(ShowUrl::agreementKey, 0) == 1) manager->init();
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
    if (rewardAd) {
        rewardAd->Dispose();
        rewardAd.reset();
    }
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
    // Two loads in flight (a close, then a salon start) must not leave the first video unreleased.
    if (rewardAd && rewardAd != ad) rewardAd->Dispose();
    ad->SetRewardAdInteractionListener(std::make_shared<RewardPlaybackListener>(link));
    ad->SetDownloadListener(std::make_shared<DownloadListener>());
    rewardAd = std::move(ad);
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
    for (const RewardReceiver& receiver : rewardReceivers) {
        if (sceneName != receiver.scene) continue;
        SceneObject* controller = GetEngine().ActiveScene().Find(receiver.controllerObject);
        if (!controller) {
            Log::Warning("reward not handed over: no " + std::string(receiver.controllerObject) + " in " + sceneName);
            return;
        }
        SendMessage(*controller, "OnUnlockItemVideo");
        return;
    }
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
    if (fullScreenVideoAd) {
        fullScreenVideoAd->Dispose();
        fullScreenVideoAd.reset();
    }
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
    // Two loads in flight must not leave the first video unreleased.
    if (fullScreenVideoAd && fullScreenVideoAd != ad) fullScreenVideoAd->Dispose();
    ad->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenPlaybackListener>(link));
    ad->SetDownloadListener(std::make_shared<DownloadListener>());
    fullScreenVideoAd = std::move(ad);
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

void AdManager::KeepNativeAd(std::shared_ptr<NativeAd> ad) {
    if (mBannerAd && mBannerAd != ad) mBannerAd->Dispose();
    mBannerAd = std::move(ad);
}

void AdManager::ReleaseNativeAd() {
    if (!mBannerAd) return;
    mBannerAd->Dispose();
    mBannerAd.reset();
}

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
