/*
 * Declares abstract callback interfaces, split by ad kind and by stage: load listeners report an
 * error or receive the loaded ad, while interaction listeners report what happens once it is
 * shown. Loaded ads arrive as shared pointers, and the loader and ads in AdSdk.h take their
 * listeners the same way. The callbacks are pure virtual, so an implementer must define even those
 * it ignores.
 */
#pragma once
// The listener kinds the SDK reports to. Every call reaches them on the main loop, through the
// main-thread queue, never inside the SDK call that caused it.

#include <memory>
#include <string>
#include <vector>

namespace pelmora {

// Declared only by name, since the callbacks just pass shared pointers to them. AdSdk.h defines
// them and includes this header, so including it back would make a circle.
class RewardVideoAd;
class FullScreenVideoAd;
class SplashAd;
class ExpressAd;
class NativeAd;

class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    // Carries the same ad type as OnRewardVideoAdLoad, so in these signatures only the method
    // called tells the two results apart.
    virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
};

// A default-made record is unverified yet has errorCode 0, so test verified, not the error code,
// before granting a reward.
struct RewardVerification {
    bool verified = false;
    int amount = 0;
    std::string name{};
    int errorCode = 0;
    std::string errorMessage{};
};

class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnVideoSkipped() = 0;
    virtual void OnRewardVerify(const RewardVerification& reward) = 0;
};

class FullScreenVideoAdListener {
public:
    virtual ~FullScreenVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
    virtual void OnExpressFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
    virtual void OnFullScreenVideoCached() = 0;
};

class FullScreenAdInteractionListener {
public:
    virtual ~FullScreenAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnSkippedVideo() = 0;
};

class SplashAdListener {
public:
    virtual ~SplashAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnSplashAdLoad(std::shared_ptr<SplashAd> ad) = 0;
    virtual void OnTimeout() = 0;
};

class SplashAdInteractionListener {
public:
    virtual ~SplashAdInteractionListener() = default;
    // The value can be compared with downloadInteractionType in AdSdk.h.
    virtual void OnAdClicked(int interactionType) = 0;
    virtual void OnAdShow(int interactionType) = 0;
    virtual void OnAdSkip() = 0;
    virtual void OnAdTimeOver() = 0;
    virtual void OnAdClose() = 0;
};

class ExpressAdListener {
public:
    virtual ~ExpressAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    // The vector comes by value and its type allows it to be empty, so check before taking the
    // first ad. Keep a copy of the pointer to hold an ad past the call.
    virtual void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) = 0;
};

class NativeAdListener {
public:
    virtual ~NativeAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnNativeAdLoad(std::vector<std::shared_ptr<NativeAd>> ads) = 0;
};

class ExpressAdInteractionListener {
public:
    virtual ~ExpressAdInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdViewRenderError(int code, const std::string& message) = 0;
    virtual void OnAdViewRenderSucc(float width, float height) = 0;
    virtual void OnAdClose() = 0;
    virtual void OnAdRemoved() = 0;
};

class AdDislikeListener {
public:
    virtual ~AdDislikeListener() = default;
    virtual void OnCancel() = 0;
    virtual void OnShow() = 0;
    virtual void OnSelected(int index, const std::string& reason, bool enforce) = 0;
};

// Progress of the app an ad of the download interaction type advertises, in bytes.
class AppDownloadListener {
public:
    virtual ~AppDownloadListener() = default;
    virtual void OnIdle() = 0;
    // Total comes before current and both have one type, so swapped arguments still compile. Check
    // totalBytes for zero before dividing: 30 of 120 bytes is a quarter done.
    virtual void OnDownloadActive(long long totalBytes, long long currentBytes) = 0;
    virtual void OnDownloadPaused(long long totalBytes, long long currentBytes) = 0;
    virtual void OnDownloadFailed(long long totalBytes, long long currentBytes) = 0;
    virtual void OnDownloadFinished(long long totalBytes) = 0;
    virtual void OnInstalled() = 0;
};

}  // namespace pelmora
