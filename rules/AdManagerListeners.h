#pragma once
// The ad manager's listeners, one per SDK listener kind. Each holds the manager's link and
// drops its event once the manager is gone. Only the ad manager's own files include this.

#include "rules/AdManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// "True" / "False", as the ad lines write flags.
std::string_view TrueFalseText(bool value);

class AdManager::ManagerListener {
public:
    explicit ManagerListener(std::shared_ptr<Link> managerLink) : link(std::move(managerLink)) {}

protected:
    // nullptr once the manager is gone.
    AdManager* Manager() const { return link->manager; }

private:
    std::shared_ptr<Link> link;
};

class AdManager::RewardLoadListener : public RewardVideoAdListener, ManagerListener {
public:
    using ManagerListener::ManagerListener;
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override;
    void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override;
    void OnRewardVideoCached() override;
};

class AdManager::RewardPlaybackListener : public RewardAdInteractionListener, ManagerListener {
public:
    using ManagerListener::ManagerListener;
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnVideoSkipped() override;
    void OnRewardVerify(const RewardVerification& reward) override;
};

// Download progress of an advertised app; it only informs, so it needs no manager.
class AdManager::DownloadListener : public AppDownloadListener {
public:
    void OnIdle() override;
    void OnDownloadActive(long long totalBytes, long long currentBytes) override;
    void OnDownloadPaused(long long totalBytes, long long currentBytes) override;
    void OnDownloadFailed(long long totalBytes, long long currentBytes) override;
    void OnDownloadFinished(long long totalBytes) override;
    void OnInstalled() override;
};

class AdManager::FullScreenLoadListener : public FullScreenVideoAdListener, ManagerListener {
public:
    using ManagerListener::ManagerListener;
    void OnError(int code, const std::string& message) override;
    void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) override;
    void OnExpressFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) override;
    void OnFullScreenVideoCached() override;
};

class AdManager::FullScreenPlaybackListener : public FullScreenAdInteractionListener, ManagerListener {
public:
    using ManagerListener::ManagerListener;
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnSkippedVideo() override;
};

class AdManager::SplashLoadListener : public SplashAdListener, ManagerListener {
public:
    SplashLoadListener(std::shared_ptr<Link> managerLink, HostActivity* hostActivity, SplashAdManager* splashManager);
    void OnError(int code, const std::string& message) override;
    void OnSplashAdLoad(std::shared_ptr<SplashAd> ad) override;
    void OnTimeout() override;

private:
    HostActivity* activity;
    SplashAdManager* splashAdManager;
};

class AdManager::SplashInteractionListener : public SplashAdInteractionListener, ManagerListener {
public:
    using ManagerListener::ManagerListener;
    void OnAdClicked(int interactionType) override;
    void OnAdShow(int interactionType) override;
    void OnAdSkip() override;
    void OnAdTimeOver() override;
    void OnAdClose() override;

private:
    void RemoveSplashView() const;
};

// Would keep the first native ad of a loaded list; the manager holds it, no request uses it yet.
class AdManager::NativeAdLoadListener : public NativeAdListener, ManagerListener {
public:
    using ManagerListener::ManagerListener;
    void OnError(int code, const std::string& message) override;
    void OnNativeAdLoad(std::vector<std::shared_ptr<NativeAd>> ads) override;
};

class AdManager::ExpressBannerListener : public ExpressAdListener, ManagerListener {
public:
    ExpressBannerListener(std::shared_ptr<Link> managerLink, int listenerType)
        : ManagerListener(std::move(managerLink)), type(listenerType) {}
    void OnError(int code, const std::string& message) override;
    void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) override;

private:
    int type;
};

class AdManager::ExpressInteractionListener : public ExpressAdInteractionListener {
public:
    explicit ExpressInteractionListener(int listenerType) : type(listenerType) {}
    void OnAdClicked() override;
    void OnAdShow() override;
    void OnAdViewRenderError(int code, const std::string& message) override;
    void OnAdViewRenderSucc(float width, float height) override;
    void OnAdClose() override;
    void OnAdRemoved() override;

private:
    void LogEvent(std::string_view event) const;
    int type;
};

class AdManager::DislikeListener : public AdDislikeListener, ManagerListener {
public:
    DislikeListener(std::shared_ptr<Link> managerLink, int listenerType)
        : ManagerListener(std::move(managerLink)), type(listenerType) {}
    void OnCancel() override;
    void OnShow() override;
    void OnSelected(int index, const std::string& reason, bool enforce) override;

private:
    int type;
};

}  // namespace pelmora
