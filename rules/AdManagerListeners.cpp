#include "rules/AdManagerListeners.h"

#include "engine/core/Log.h"

namespace pelmora {

std::string_view TrueFalseText(bool value) { return value ? "True" : "False"; }

// Rewarded video

void AdManager::RewardLoadListener::OnError(int, const std::string& message) {
    Log::Error("OnRewardError: " + message);
}

void AdManager::RewardLoadListener::OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {
    if (AdManager* manager = Manager()) manager->OnRewardVideoLoaded(std::move(ad));
}

// Our requests ask for the plain format; an express video has no place to play.
void AdManager::RewardLoadListener::OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd>) {}

void AdManager::RewardLoadListener::OnRewardVideoCached() { Log::Info("OnRewardVideoCached"); }

void AdManager::RewardPlaybackListener::OnAdShow() { Log::Info("rewardVideoAd show"); }

void AdManager::RewardPlaybackListener::OnAdVideoBarClick() { Log::Info("rewardVideoAd bar click"); }

void AdManager::RewardPlaybackListener::OnAdClose() {
    Log::Info("rewardVideoAd close");
    if (AdManager* manager = Manager()) manager->OnRewardVideoClosed();
}

void AdManager::RewardPlaybackListener::OnVideoComplete() { Log::Info("rewardVideoAd complete"); }

void AdManager::RewardPlaybackListener::OnVideoError() { Log::Error("rewardVideoAd error"); }

// A skipped video ends with its close; the reward is the SDK's to withhold.
void AdManager::RewardPlaybackListener::OnVideoSkipped() {}

void AdManager::RewardPlaybackListener::OnRewardVerify(const RewardVerification& reward) {
    Log::Info("verify:" + std::string(TrueFalseText(reward.verified)) + " amount:" + std::to_string(reward.amount) +
              " name:" + reward.name);
    if (!reward.verified) return;
    if (AdManager* manager = Manager()) manager->GrantReward();
}

// Downloads

void AdManager::DownloadListener::OnIdle() {}

void AdManager::DownloadListener::OnDownloadActive(long long, long long) { Log::Info("下载中，点击下载区域暂停"); }

void AdManager::DownloadListener::OnDownloadPaused(long long, long long) { Log::Info("下载暂停，点击下载区域继续"); }

void AdManager::DownloadListener::OnDownloadFailed(long long, long long) {
    Log::Error("下载失败，点击下载区域重新下载");
}

void AdManager::DownloadListener::OnDownloadFinished(long long) { Log::Info("下载完成，点击下载区域重新下载"); }

void AdManager::DownloadListener::OnInstalled() { Log::Info("安装完成，点击下载区域打开"); }

// Full-screen video

void AdManager::FullScreenLoadListener::OnError(int, const std::string& message) {
    Log::Error("OnFullScreenError: " + message);
}

void AdManager::FullScreenLoadListener::OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) {
    if (AdManager* manager = Manager()) manager->OnFullScreenVideoLoaded(std::move(ad));
}

// The express placement shows the plain video the manager holds; an express result has no place.
void AdManager::FullScreenLoadListener::OnExpressFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd>) {}

void AdManager::FullScreenLoadListener::OnFullScreenVideoCached() { Log::Info("OnFullScreenVideoCached"); }

void AdManager::FullScreenPlaybackListener::OnAdShow() { Log::Info("fullScreenVideoAd show"); }

void AdManager::FullScreenPlaybackListener::OnAdVideoBarClick() { Log::Info("fullScreenVideoAd bar click"); }

void AdManager::FullScreenPlaybackListener::OnAdClose() {
    Log::Info("fullScreenVideoAd close");
    if (AdManager* manager = Manager()) manager->fullScreenVideoAd.reset();
}

void AdManager::FullScreenPlaybackListener::OnVideoComplete() { Log::Info("fullScreenVideoAd complete"); }

void AdManager::FullScreenPlaybackListener::OnVideoError() { Log::Error("fullScreenVideoAd OnVideoError"); }

void AdManager::FullScreenPlaybackListener::OnSkippedVideo() { Log::Info("fullScreenVideoAd OnSkippedVideo"); }

// Splash

AdManager::SplashLoadListener::SplashLoadListener(std::shared_ptr<Link> managerLink, HostActivity* hostActivity,
                                                  SplashAdManager* splashManager)
    : ManagerListener(std::move(managerLink)), activity(hostActivity), splashAdManager(splashManager) {
    Log::Info("Debug + SplashAdListener");
}

void AdManager::SplashLoadListener::OnError(int code, const std::string& message) {
    Log::Info("Debugsplash load Onerror:" + std::to_string(code) + ":" + message);
}

void AdManager::SplashLoadListener::OnSplashAdLoad(std::shared_ptr<SplashAd> ad) {
    Log::Info("Debugs----OnSplashAdLoad");
    if (!ad) return;
    AdManager* manager = Manager();
    if (!manager) return;
    manager->OnSplashAdLoaded(ad);
    if (splashAdManager && activity) splashAdManager->ShowSplashAd(ad);
}

// The splash simply does not appear; the game goes on to the home screen.
void AdManager::SplashLoadListener::OnTimeout() { Log::Info("Debugsplash load timeout"); }

void AdManager::SplashInteractionListener::OnAdClicked(int interactionType) {
    Log::Info("Debugsplash Ad OnAdClicked type " + std::to_string(interactionType));
    // A download ad stays up so its progress can be followed.
    if (interactionType != downloadInteractionType) RemoveSplashView();
}

void AdManager::SplashInteractionListener::OnAdShow(int) { Log::Info("Debugsplash Ad OnAdShow"); }

void AdManager::SplashInteractionListener::OnAdSkip() {
    Log::Info("Debugsplash Ad OnAdSkip");
    RemoveSplashView();
}

void AdManager::SplashInteractionListener::OnAdTimeOver() {
    Log::Info("Debugsplash Ad OnAdTimeOver");
    RemoveSplashView();
}

void AdManager::SplashInteractionListener::OnAdClose() { RemoveSplashView(); }

void AdManager::SplashInteractionListener::RemoveSplashView() const {
    if (AdManager* manager = Manager()) manager->RemoveSplashView();
}

// Native ads

void AdManager::NativeAdLoadListener::OnError(int, const std::string& message) {
    Log::Error("OnNativeAdError: " + message);
}

void AdManager::NativeAdLoadListener::OnNativeAdLoad(std::vector<std::shared_ptr<NativeAd>> ads) {
    Log::Info("OnNativeAdLoad");
    if (ads.empty() || !ads.front()) return;
    Log::Error("OnNativeAdLoad1111");
    AdManager* manager = Manager();
    if (!manager) return;
    manager->KeepNativeAd(std::move(ads.front()));
    Log::Error("OnNativeAdLoad22222");
}

// Express banner

void AdManager::ExpressBannerListener::OnError(int, const std::string& message) {
    Log::Error("onExpressAdError: " + message);
}

void AdManager::ExpressBannerListener::OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) {
    Log::Error("OnExpressAdLoad");
    if (ads.empty() || type != bannerListenerType) return;
    if (AdManager* manager = Manager()) manager->OnExpressBannerLoaded(ads.front());
}

void AdManager::ExpressInteractionListener::OnAdClicked() { LogEvent("express OnAdClicked,type:"); }

void AdManager::ExpressInteractionListener::OnAdShow() { LogEvent("express OnAdShow,type:"); }

void AdManager::ExpressInteractionListener::OnAdViewRenderError(int, const std::string&) {
    LogEvent("express OnAdViewRenderError,type:");
}

void AdManager::ExpressInteractionListener::OnAdViewRenderSucc(float, float) {
    LogEvent("express OnAdViewRenderSucc,type:");
}

void AdManager::ExpressInteractionListener::OnAdClose() { LogEvent("express OnAdClose,type:"); }

void AdManager::ExpressInteractionListener::OnAdRemoved() { LogEvent("express onAdRemoved,type:"); }

void AdManager::ExpressInteractionListener::LogEvent(std::string_view event) const {
    Log::Error(std::string(event) + std::to_string(type));
}

void AdManager::DislikeListener::OnCancel() { Log::Info("express dislike OnCancel"); }

void AdManager::DislikeListener::OnShow() { Log::Info("express dislike OnShow"); }

void AdManager::DislikeListener::OnSelected(int, const std::string& reason, bool) {
    Log::Error("express dislike OnSelected:" + reason);
    if (type != bannerListenerType) return;
    if (AdManager* manager = Manager()) manager->DestroyExpressBanner();
}

}  // namespace pelmora
