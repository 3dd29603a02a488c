#pragma once
// The advertising SDK as the game drives it: start-up, the ad loader, the loaded ads, and the
// host-side managers that put splash and banner ads on screen. All calls are made on the main
// thread; every result and event comes back through the main-thread queue.

#include "platform/ads/AdListeners.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/AdSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace pelmora {

// The interaction type of an ad that advertises an app download: a click starts the download.
inline constexpr int downloadInteractionType = 4;

class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual int GetInteractionType() const = 0;
    virtual void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) = 0;
    virtual void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) = 0;
    // An ad plays once; a second show, or one after Dispose, is refused with a warning.
    virtual void ShowRewardVideoAd() = 0;
    // Releases the ad; one still on screen is taken off without further events.
    virtual void Dispose() = 0;
};

class FullScreenVideoAd {
public:
    virtual ~FullScreenVideoAd() = default;
    virtual int GetInteractionType() const = 0;
    virtual void SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener) = 0;
    virtual void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) = 0;
    virtual void ShowFullScreenVideoAd() = 0;
    virtual void Dispose() = 0;
};

class SplashAd {
public:
    virtual ~SplashAd() = default;
    virtual int GetInteractionType() const = 0;
    virtual void SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener) = 0;
    virtual void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) = 0;
    virtual void Dispose() = 0;
};

class ExpressAd {
public:
    virtual ~ExpressAd() = default;
    virtual int GetInteractionType() const = 0;
    // Milliseconds between carousel cards; 0 keeps one card.
    virtual void SetSlideIntervalTime(int milliseconds) = 0;
    virtual void Dispose() = 0;
};

// A native ad the game would lay out itself; the host keeps it until it is released.
class NativeAd {
public:
    virtual ~NativeAd() = default;
    virtual int GetInteractionType() const = 0;
    virtual void Dispose() = 0;
};

class AdNative {
public:
    virtual ~AdNative() = default;
    virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) = 0;
    virtual void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener) = 0;
    // The result comes as OnExpressFullScreenVideoAdLoad.
    virtual void LoadExpressFullScreenVideoAd(const AdSlot& slot,
                                              std::shared_ptr<FullScreenVideoAdListener> listener) = 0;
    virtual void LoadSplashAd(const AdSlot& slot, std::shared_ptr<SplashAdListener> listener) = 0;
    virtual void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressAdListener> listener) = 0;
};

class SplashAdManager {
public:
    virtual ~SplashAdManager() = default;
    virtual void ShowSplashAd(std::shared_ptr<SplashAd> ad) = 0;
    virtual void RemoveSplashView() = 0;
};

class NativeAdManager {
public:
    virtual ~NativeAdManager() = default;
    virtual void ShowExpressBannerAd(std::shared_ptr<ExpressAd> ad,
                                     std::shared_ptr<ExpressAdInteractionListener> interactionListener,
                                     std::shared_ptr<AdDislikeListener> dislikeListener) = 0;
    virtual void DestroyExpressAd(std::shared_ptr<ExpressAd> ad) = 0;
};

class AdSdk {
public:
    using StartCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~AdSdk() = default;

    // The report comes through the main-thread queue. Loads made before a successful start fail.
    virtual void Start(const AdSettings& settings, StartCallback onComplete) = 0;
    // Created on first access; the same loader afterwards.
    virtual AdNative& GetAdNative() = 0;
    // Asks for the device permissions the SDK needs; false when it needs none.
    virtual bool RequestPermissionIfNecessary() = 0;
    virtual SplashAdManager& GetSplashAdManager() = 0;
    virtual NativeAdManager& GetNativeAdManager() = 0;
    // The game calls this every frame with the frame time: countdowns and downloads run on it.
    virtual void Tick(float seconds) = 0;
};

}  // namespace pelmora
