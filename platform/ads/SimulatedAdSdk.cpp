/*
 * Simulates an ad SDK in-process: requests are checked against rules and configured outcomes, and
 * the answers reach the game's listeners through the main-thread queue. A load creates ad objects;
 * showing one fills a slot in the shared State, which hands a card to the presenter. From then on
 * Tick advances the card and the presenter reports taps to OnUserAction, both changing that same
 * State. Start must succeed before a load can fill, and a video or splash reports only to the
 * listener attached before its show.
 */
#include "platform/ads/SimulatedAdSdk.h"

#include "engine/core/Log.h"
#include "engine/text/StringTable.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelmora {
namespace {

// The refusal text in RefuseRequest spells out the same 3, so the two have to change together.
constexpr int maximumAdsPerRequest = 3;
// Offered in the player's language, as a phone's SDK does.
std::vector<std::string> DislikeReasons() {
    return {StringTable::Get("preview.reason.notInterested"), StringTable::Get("preview.reason.seenTooOften"),
            StringTable::Get("preview.reason.notForMe")};
}

// "5001" passes; "-5", "12a" and "1 2" do not. The separate empty test is needed because all_of is
// true for an empty range.
bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct LoadFailure {
    int code = 0;
    std::string message{};
};

// What a playing video reports; each entry is empty when the game attached no listener.
struct VideoEvents {
    std::function<void()> show{};
    std::function<void()> barClick{};
    std::function<void()> complete{};
    std::function<void()> error{};
    std::function<void()> close{};
    std::function<void()> skipped{};
    std::function<void()> reward{};
};

// Fills the five events that both video listener types name alike and leaves skipped and reward
// for the caller. Each lambda shares ownership of the listener, so a queued event can still be
// delivered after the ad has let go of it.
template <typename Listener>
VideoEvents CommonVideoEvents(const std::shared_ptr<Listener>& listener) {
    if (!listener) return {};
    return VideoEvents{.show = [listener] { listener->OnAdShow(); },
                       .barClick = [listener] { listener->OnAdVideoBarClick(); },
                       .complete = [listener] { listener->OnVideoComplete(); },
                       .error = [listener] { listener->OnVideoError(); },
                       .close = [listener] { listener->OnAdClose(); }};
}

bool IsVideo(AdCardKind kind) { return kind == AdCardKind::RewardedVideo || kind == AdCardKind::FullScreenVideo; }

}  // namespace

// The presenter calls back into this object, and may do so before ShowCard or UpdateCard returns.
// Cards are therefore passed to it as copies, not as references into a slot that such a callback
// could empty.
struct SimulatedAdSdk::State : AdUserActionSink {
    // The video on screen. Its listeners are fixed at show time, so one set on the ad later does
    // not reach a running video.
    struct Playback {
        // Identity only: compared in DropPlaybackOf, not dereferenced, and it does not keep the ad
        // alive.
        const void* ad = nullptr;
        AdCard card{};
        VideoEvents events{};
        std::shared_ptr<AppDownloadListener> download{};
        // Set when the countdown reaches zero. Before that Close is refused, afterwards Skip is;
        // it also decides whether a reward is due after the close.
        bool isFinished = false;
    };
    // Holds its own references, so a splash already on screen keeps counting and reporting after
    // the game has released the ad.
    struct SplashShowing {
        std::shared_ptr<SplashAd> ad{};
        std::shared_ptr<SplashAdInteractionListener> listener{};
        std::shared_ptr<AppDownloadListener> download{};
        AdCard card{};
        // Goes false on skip, close or time over. The card stays up even then and still counts as
        // a taken screen until RemoveSplashView empties the slot.
        bool isCounting = true;
    };
    struct BannerShowing {
        std::shared_ptr<ExpressAd> ad{};
        std::shared_ptr<ExpressAdInteractionListener> listener{};
        std::shared_ptr<AdDislikeListener> dislike{};
        AdCard card{};
        // Zero means no carousel.
        int slideMilliseconds = 0;
        float millisecondsOnCard = 0;
    };
    // One replay of the download sequence, started by a click. nextStep indexes the sequence in
    // the outcomes, not a copy, so replacing the outcomes changes the steps still to come.
    struct DownloadRun {
        std::shared_ptr<AppDownloadListener> listener{};
        std::size_t nextStep = 0;
        float secondsToNextStep = 0;
    };

    // Only references to the presenter and the queue are kept, so both have to outlive this
    // object.
    State(AdPresenter& adPresenter, SimulatedAdOutcomes adOutcomes, MainThreadQueue& mainThreadQueue)
        : presenter(adPresenter), outcomes(std::move(adOutcomes)), queue(mainThreadQueue) {}

    // Drops empty events, which lets a video without a listener run through the same code.
    void Post(const std::function<void()>& event) {
        if (event) queue.Post(event);
    }

    // Returns the first check that fails, or nothing when the request may fill. The order decides
    // the error: before Start even a malformed slot id gets notStartedError, and a configured
    // no-fill is reported only for an otherwise valid request.
    std::optional<LoadFailure> RefuseRequest(const AdSlot& slot, const AdLoadOutcome& outcome) const {
        if (!isStarted) return LoadFailure{notStartedError, "the SDK has not been started"};
        if (!IsDecimal(slot.codeId)) return LoadFailure{invalidSlotError, "slot id must be a decimal string"};
        // An empty user id is accepted too.
        if (!slot.userId.empty() && slot.userId != AdSlot::fixedUserId) {
            return LoadFailure{userIdRefusedError, "user id refused: only the fixed id is accepted"};
        }
        if (slot.adCount < 1 || slot.adCount > maximumAdsPerRequest) {
            return LoadFailure{invalidSlotError, "ad count must be 1 to 3"};
        }
        if (!outcome.fills) return LoadFailure{outcome.errorCode, outcome.errorMessage};
        return std::nullopt;
    }

    // Only one full-screen card at a time, as on a phone.
    bool IsScreenTaken() const { return playback.has_value() || splash.has_value(); }

    // The caller has to make sure the screen is free, as StateForShow does; a playback still in
    // the slot would be replaced without its close event.
    void StartPlayback(const void* ad, AdCardKind kind, int interactionType, VideoEvents events,
                       std::shared_ptr<AppDownloadListener> download) {
        // A forced failure leaves the slot empty, so no card appears and the screen stays free.
        // The ad is used up all the same, because ShowVideo has already marked it shown.
        if (outcomes.playbackFails) {
            Post(events.error);
            Post(events.close);
            return;
        }
        playback = Playback{.ad = ad,
                            .card = AdCard{.kind = kind,
                                           .cardNumber = nextCardNumber++,
                                           .secondsLeft = outcomes.videoSeconds,
                                           .canSkip = true,
                                           .interactionType = interactionType},
                            .events = std::move(events),
                            .download = std::move(download)};
        // Posted before the presenter gets the card, so it comes ahead of any event the presenter
        // triggers from within ShowCard.
        Post(playback->events.show);
        const AdCard card = playback->card;
        presenter.ShowCard(card, *this);
    }

    // Needs a filled slot. The playback is moved out and the slot emptied before the presenter is
    // called, so a callback from HideCard finds no video. Skipped and finished videos both get
    // their close event here.
    void EndPlayback() {
        const Playback ended = std::move(*playback);
        playback.reset();
        presenter.HideCard(ended.card.kind);
        Post(ended.events.close);
        // After a skip isFinished is false and no reward is posted. With BeforeClose, TickPlayback
        // has posted it already.
        if (ended.isFinished && outcomes.rewardTiming == RewardTiming::AfterClose) Post(ended.events.reward);
    }

    // Released ads leave the screen without further events.
    void DropPlaybackOf(const void* ad) {
        // Releasing an ad that is not playing must not take down another ad's card.
        if (!playback || playback->ad != ad) return;
        // Saved first, because the reset destroys the card it is read from.
        const AdCardKind kind = playback->card.kind;
        playback.reset();
        presenter.HideCard(kind);
    }

    // A request may return several ads, so the address check keeps the release of one from
    // removing the banner of another.
    void DropBannerOf(const ExpressAd* ad) {
        if (!banner || banner->ad.get() != ad) return;
        banner.reset();
        presenter.HideCard(AdCardKind::Banner);
    }

    // Each accepted click adds a run of its own, so two clicks play the sequence twice,
    // overlapping.
    void StartDownload(const std::shared_ptr<AppDownloadListener>& listener, int interactionType) {
        if (interactionType != downloadInteractionType || !listener) return;
        downloads.push_back(DownloadRun{.listener = listener, .secondsToNextStep = outcomes.downloadStepSeconds});
    }

    void PostDownloadStep(const std::shared_ptr<AppDownloadListener>& listener, const DownloadStep& step) {
        // The step is captured by value because the outcomes, and the sequence in them, may be
        // replaced before the event runs.
        queue.Post([listener, step] {
            switch (step.kind) {
                case DownloadEventKind::Active: listener->OnDownloadActive(step.totalBytes, step.currentBytes); break;
                case DownloadEventKind::Paused: listener->OnDownloadPaused(step.totalBytes, step.currentBytes); break;
                case DownloadEventKind::Failed: listener->OnDownloadFailed(step.totalBytes, step.currentBytes); break;
                case DownloadEventKind::Finished: listener->OnDownloadFinished(step.totalBytes); break;
                case DownloadEventKind::Installed: listener->OnInstalled(); break;
            }
        });
    }

    void Tick(float seconds) {
        // The negated comparison also turns away NaN, for which every ordering test is false.
        // Infinity has to be stopped as well: subtracting from it leaves infinity, so the loop in
        // TickBanner would never end.
        if (!(seconds > 0) || !std::isfinite(seconds)) return;
        TickDownloads(seconds);
        TickBanner(seconds);
        TickSplash(seconds);
        // Last: the presenter may answer a finished video with a close at once.
        TickPlayback(seconds);
    }

    void TickDownloads(float seconds) {
        const std::vector<DownloadStep>& steps = outcomes.downloadSequence;
        for (DownloadRun& run : downloads) {
            run.secondsToNextStep -= seconds;
            // A long tick catches up on several steps and keeps the remainder. With steps of 1 s
            // and a first tick of 2.5 s the timer goes from 1 to -1.5, posts step 0, rises to
            // -0.5, posts step 1, rises to 0.5 and stops.
            while (run.secondsToNextStep <= 0 && run.nextStep < steps.size()) {
                PostDownloadStep(run.listener, steps[run.nextStep++]);
                // The floor keeps the timer rising when the outcomes ask for an interval of zero
                // or less.
                run.secondsToNextStep += std::max(outcomes.downloadStepSeconds, 0.001f);
            }
        }
        // Done after the loop, since erasing inside it would invalidate the iteration. With an
        // empty sequence a run is removed here without a single event.
        std::erase_if(downloads, [&steps](const DownloadRun& run) { return run.nextStep >= steps.size(); });
    }

    void TickBanner(float seconds) {
        // An interval of zero must not reach the loop below, which would subtract nothing and
        // never end.
        if (!banner || banner->slideMilliseconds <= 0) return;
        banner->millisecondsOnCard += seconds * 1000;
        bool turned = false;
        // Each whole interval counts as a new card with its own number and show event, but the
        // presenter is updated once, with the last one. At an interval of 3000, 7000 gathered
        // milliseconds give two turns and leave 1000 for the next.
        while (banner->millisecondsOnCard >= static_cast<float>(banner->slideMilliseconds)) {
            banner->millisecondsOnCard -= static_cast<float>(banner->slideMilliseconds);
            banner->card.cardNumber = nextCardNumber++;
            const auto listener = banner->listener;
            if (listener) queue.Post([listener] { listener->OnAdShow(); });
            turned = true;
        }
        if (turned) presenter.UpdateCard(AdCard(banner->card));
    }

    void TickSplash(float seconds) {
        if (!splash || !splash->isCounting) return;
        splash->card.secondsLeft = std::max(0.0f, splash->card.secondsLeft - seconds);
        // Running out of time withdraws the skip and posts the event; the card itself waits for
        // RemoveSplashView.
        if (splash->card.secondsLeft <= 0) {
            splash->isCounting = false;
            splash->card.canSkip = false;
            const auto listener = splash->listener;
            if (listener) queue.Post([listener] { listener->OnAdTimeOver(); });
        }
        presenter.UpdateCard(AdCard(splash->card));
    }

    // Counts down to zero once, then leaves the finished card waiting for Close.
    void TickPlayback(float seconds) {
        if (!playback || playback->isFinished) return;
        playback->card.secondsLeft = std::max(0.0f, playback->card.secondsLeft - seconds);
        if (playback->card.secondsLeft <= 0) {
            playback->isFinished = true;
            playback->card.canSkip = false;
            playback->card.canClose = true;
            // Complete and an early reward are posted before UpdateCard, because the presenter may
            // close the video from inside that call and the close event has to come after them.
            Post(playback->events.complete);
            if (outcomes.rewardTiming == RewardTiming::BeforeClose) Post(playback->events.reward);
        }
        // Has to stay the last statement: a close from inside it empties playback.
        presenter.UpdateCard(AdCard(playback->card));
    }

    // An action counts only if its kind matches a filled slot. A late tap on a card already gone
    // ends in the warning, and the handlers below can rely on their slot being filled.
    void OnUserAction(AdCardKind kind, AdUserAction action, int reasonIndex) override {
        if (IsVideo(kind) && playback && playback->card.kind == kind) {
            OnVideoAction(action);
        } else if (kind == AdCardKind::Splash && splash) {
            OnSplashAction(action);
        } else if (kind == AdCardKind::Banner && banner) {
            OnBannerAction(action, reasonIndex);
        } else {
            Log::Warning("ad action on a card that is not shown");
        }
    }

    // Returns true when the key is used up. An unfinished rewarded video swallows it without
    // effect, so the key cannot forfeit a reward, while an unfinished full-screen video is
    // skipped. A splash swallows it even after it stopped counting; with only a banner up the key
    // is left to the caller.
    bool OnBackKey() {
        if (playback) {
            if (playback->isFinished) {
                OnVideoAction(AdUserAction::Close);
            } else if (playback->card.kind == AdCardKind::FullScreenVideo) {
                OnVideoAction(AdUserAction::Skip);
            }
            return true;
        }
        if (!splash) return false;
        if (splash->isCounting) OnSplashAction(AdUserAction::Skip);
        return true;
    }

    // Needs a filled playback. A break leads to the shared warning, a return means the action was
    // carried out. A click leaves the video running.
    void OnVideoAction(AdUserAction action) {
        switch (action) {
            case AdUserAction::Click:
                Post(playback->events.barClick);
                StartDownload(playback->download, playback->card.interactionType);
                return;
            case AdUserAction::Skip:
                if (playback->isFinished) break;
                // Leaving early forfeits the reward.
                Post(playback->events.skipped);
                // Has to follow the skipped event, because it empties the slot that holds the
                // events.
                EndPlayback();
                return;
            case AdUserAction::Close:
                if (!playback->isFinished) break;
                EndPlayback();
                return;
            default: break;
        }
        Log::Warning("ad action not available on the video now");
    }

    // Reports to the listener but does not hide the card; the slot stays filled after a skip or a
    // close.
    void OnSplashAction(AdUserAction action) {
        const auto listener = splash->listener;
        const int type = splash->card.interactionType;
        switch (action) {
            case AdUserAction::Click:
                if (listener) queue.Post([listener, type] { listener->OnAdClicked(type); });
                StartDownload(splash->download, type);
                return;
            case AdUserAction::Skip:
                // Refuses a second skip and one after the time ran out, so a splash reports either
                // OnAdSkip or OnAdTimeOver, not both.
                if (!splash->isCounting) break;
                splash->isCounting = false;
                if (listener) queue.Post([listener] { listener->OnAdSkip(); });
                return;
            case AdUserAction::Close:
                splash->isCounting = false;
                if (listener) queue.Post([listener] { listener->OnAdClose(); });
                return;
            default: break;
        }
        Log::Warning("ad action not available on the splash now");
    }

    void OnBannerAction(AdUserAction action, int reasonIndex) {
        // Both listeners are copied up front, because Close empties the banner and still has to
        // report to its listener.
        const auto listener = banner->listener;
        const auto dislike = banner->dislike;
        switch (action) {
            case AdUserAction::Click:
                if (listener) queue.Post([listener] { listener->OnAdClicked(); });
                return;
            case AdUserAction::Close:
                banner.reset();
                presenter.HideCard(AdCardKind::Banner);
                if (listener) queue.Post([listener] { listener->OnAdClose(); });
                return;
            // This and the two dislike actions below only tell the listener; the banner stays on
            // screen, even after a reason was chosen.
            case AdUserAction::OpenDislike:
                if (dislike) queue.Post([dislike] { dislike->OnShow(); });
                return;
            case AdUserAction::CancelDislike:
                if (dislike) queue.Post([dislike] { dislike->OnCancel(); });
                return;
            case AdUserAction::SelectDislikeReason: {
                const std::vector<std::string>& reasons = banner->card.dislikeReasons;
                // With three reasons 0 to 2 are accepted; -1, the presenter's default for buttons
                // without a reason, ends in the warning.
                if (reasonIndex < 0 || reasonIndex >= static_cast<int>(reasons.size())) break;
                const std::string reason = reasons[static_cast<std::size_t>(reasonIndex)];
                if (dislike) queue.Post([dislike, reasonIndex, reason] { dislike->OnSelected(reasonIndex, reason, false); });
                return;
            }
            default: break;
        }
        Log::Warning("ad action not available on the banner now");
    }

    // Takes the cards down without any events, so the presenter is not left showing a card whose
    // sink is about to go.
    void HideEverything() {
        if (playback) presenter.HideCard(playback->card.kind);
        if (splash) presenter.HideCard(AdCardKind::Splash);
        if (banner) presenter.HideCard(AdCardKind::Banner);
        playback.reset();
        splash.reset();
        banner.reset();
    }

    AdPresenter& presenter;
    SimulatedAdOutcomes outcomes;
    MainThreadQueue& queue;
    // Set by the first successful Start and not cleared afterwards.
    bool isStarted = false;
    // Shared by videos, splashes, banners and carousel turns, so a new card does not reuse the
    // number of one of another kind.
    int nextCardNumber = 0;
    std::optional<Playback> playback;
    std::optional<SplashShowing> splash;
    std::optional<BannerShowing> banner;
    // Independent of the cards: a download goes on after its ad has been closed or released.
    std::vector<DownloadRun> downloads;
};

namespace {

using State = SimulatedAdSdk::State;

// What every simulated ad shares: a weak tie to the SDK (an ad may outlive it), its type, and
// its download listener.
class SimulatedAd {
public:
    SimulatedAd(const std::shared_ptr<State>& sdkState, int type) : state(sdkState), interactionType(type) {}

protected:
    void AttachDownloadListener(std::shared_ptr<AppDownloadListener> listener) {
        download = std::move(listener);
        const auto sdk = state.lock();
        // The listener learns at once that nothing is downloading yet.
        if (sdk && download && interactionType == downloadInteractionType) {
            sdk->queue.Post([listener = download] { listener->OnIdle(); });
        }
    }

    // A released ad lets go of its listeners, which often hold whoever holds the ad.
    void Release() {
        // Blocks later shows. The derived Dispose methods drop their interaction listener
        // themselves, since its type differs from ad to ad.
        isDisposed = true;
        download.reset();
    }

    // Refuses a second show, a show after release, and one while another ad covers the screen.
    std::shared_ptr<State> StateForShow() {
        if (isDisposed || isShown) {
            Log::Warning(isDisposed ? "ad not shown: it was released" : "ad not shown: it was shown already");
            return nullptr;
        }
        auto sdk = state.lock();
        if (!sdk) {
            Log::Warning("ad not shown: the SDK is gone");
        } else if (sdk->IsScreenTaken()) {
            Log::Warning("ad not shown: another ad is on screen");
            return nullptr;
        }
        // Null here if the SDK is gone, so callers need just one test for all refusals.
        return sdk;
    }

    void ShowVideo(AdCardKind kind, VideoEvents events) {
        const auto sdk = StateForShow();
        if (!sdk) return;
        isShown = true;
        // The pointer passed as identity is that of the SimulatedAd base, as in ReleaseVideo. With
        // two bases it can differ from the address of the whole object, so both sides of the later
        // comparison have to be taken in this class.
        sdk->StartPlayback(this, kind, interactionType, std::move(events), download);
    }

    void ReleaseVideo() {
        Release();
        if (const auto sdk = state.lock()) sdk->DropPlaybackOf(this);
    }

    std::weak_ptr<State> state;
    int interactionType;
    std::shared_ptr<AppDownloadListener> download;
    bool isShown = false;
    bool isDisposed = false;
};

class SimulatedRewardVideoAd : public RewardVideoAd, public SimulatedAd {
public:
    SimulatedRewardVideoAd(const std::shared_ptr<State>& sdkState, int type, RewardVerification rewardResult)
        : SimulatedAd(sdkState, type), reward(std::move(rewardResult)) {}

    int GetInteractionType() const override { return interactionType; }
    void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) override {
        interaction = std::move(listener);
    }
    void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) override {
        AttachDownloadListener(std::move(listener));
    }

    void ShowRewardVideoAd() override {
        VideoEvents events = CommonVideoEvents(interaction);
        if (const auto listener = interaction) {
            events.skipped = [listener] { listener->OnVideoSkipped(); };
            // Also called when verification fails, so the listener has to look at the result's
            // verified field before granting anything.
            events.reward = [listener, result = reward] { listener->OnRewardVerify(result); };
        }
        ShowVideo(AdCardKind::RewardedVideo, std::move(events));
    }

    void Dispose() override {
        interaction.reset();
        ReleaseVideo();
    }

private:
    // Settled at load time; outcomes set later do not alter it.
    RewardVerification reward;
    std::shared_ptr<RewardAdInteractionListener> interaction;
};

class SimulatedFullScreenVideoAd : public FullScreenVideoAd, public SimulatedAd {
public:
    using SimulatedAd::SimulatedAd;

    int GetInteractionType() const override { return interactionType; }
    void SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener) override {
        interaction = std::move(listener);
    }
    void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) override {
        AttachDownloadListener(std::move(listener));
    }

    void ShowFullScreenVideoAd() override {
        VideoEvents events = CommonVideoEvents(interaction);
        // This listener has its own name for the event, so it cannot be part of CommonVideoEvents.
        // The reward entry stays empty, which makes the reward posts do nothing for this type.
        if (const auto listener = interaction) events.skipped = [listener] { listener->OnSkippedVideo(); };
        ShowVideo(AdCardKind::FullScreenVideo, std::move(events));
    }

    void Dispose() override {
        interaction.reset();
        ReleaseVideo();
    }

private:
    std::shared_ptr<FullScreenAdInteractionListener> interaction;
};

class SimulatedSplashAd : public SplashAd, public SimulatedAd {
public:
    using SimulatedAd::SimulatedAd;

    int GetInteractionType() const override { return interactionType; }
    void SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener) override {
        interaction = std::move(listener);
    }
    void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) override {
        AttachDownloadListener(std::move(listener));
    }
    void Dispose() override {
        Release();
        interaction.reset();
    }

    // The splash manager's show: a splash card with a skip control and a countdown.
    void ShowOn(State& sdk, const std::shared_ptr<SplashAd>& self) {
        // Called for its checks alone; the State to work on is the one passed in.
        if (!StateForShow()) return;
        isShown = true;
        // Holding self keeps the ad alive while its card is up, even if the game drops its own
        // pointer.
        sdk.splash = State::SplashShowing{.ad = self,
                                          .listener = interaction,
                                          .download = download,
                                          .card = AdCard{.kind = AdCardKind::Splash,
                                                         .cardNumber = sdk.nextCardNumber++,
                                                         .secondsLeft = sdk.outcomes.splashSeconds,
                                                         .canSkip = true,
                                                         .interactionType = interactionType}};
        if (const auto listener = interaction) {
            sdk.queue.Post([listener, type = interactionType] { listener->OnAdShow(type); });
        }
        sdk.presenter.ShowCard(AdCard(sdk.splash->card), sdk);
    }

private:
    std::shared_ptr<SplashAdInteractionListener> interaction;
};

class SimulatedExpressAd : public ExpressAd, public SimulatedAd {
public:
    SimulatedExpressAd(const std::shared_ptr<State>& sdkState, int type, AdExpressViewSize size)
        : SimulatedAd(sdkState, type), viewSize(size) {}

    int GetInteractionType() const override { return interactionType; }
    // Stored for a later show and applied at once if this ad's banner is up. Time already gathered
    // is kept: with 2500 ms gathered, a new interval of 2000 turns the card at the next tick.
    void SetSlideIntervalTime(int milliseconds) override {
        if (milliseconds < 0) Log::Warning("carousel interval below zero: carousel off");
        slideMilliseconds = std::max(milliseconds, 0);
        if (const auto sdk = state.lock(); sdk && sdk->banner && sdk->banner->ad.get() == this) {
            sdk->banner->slideMilliseconds = slideMilliseconds;
        }
    }
    void Dispose() override {
        Release();
        if (const auto sdk = state.lock()) sdk->DropBannerOf(this);
    }

    void ShowOn(State& sdk, const std::shared_ptr<ExpressAd>& self,
                std::shared_ptr<ExpressAdInteractionListener> listener, std::shared_ptr<AdDislikeListener> dislike) {
        // Release is the only refusal here. Banners skip StateForShow, so the same one may be
        // shown again, also while a full-screen card is up.
        if (isDisposed) {
            Log::Warning("banner not shown: it was released");
            return;
        }
        // The old banner leaves without an event to its listener, and it is gone even if the new
        // one then fails to render.
        if (sdk.banner) {
            sdk.banner.reset();
            sdk.presenter.HideCard(AdCardKind::Banner);
        }
        if (sdk.outcomes.bannerRenderFails) {
            if (listener) sdk.queue.Post([listener] { listener->OnAdViewRenderError(50001, "banner could not be drawn"); });
            return;
        }
        sdk.banner = State::BannerShowing{.ad = self,
                                          .listener = listener,
                                          .dislike = std::move(dislike),
                                          .card = AdCard{.kind = AdCardKind::Banner,
                                                         .cardNumber = sdk.nextCardNumber++,
                                                         .canClose = true,
                                                         .interactionType = interactionType,
                                                         .dislikeReasons = DislikeReasons()},
                                          .slideMilliseconds = slideMilliseconds};
        if (listener) {
            // Reports the size requested in the slot, ahead of the show event.
            sdk.queue.Post([listener, size = viewSize] { listener->OnAdViewRenderSucc(size.width, size.height); });
            sdk.queue.Post([listener] { listener->OnAdShow(); });
        }
        sdk.presenter.ShowCard(AdCard(sdk.banner->card), sdk);
    }

private:
    AdExpressViewSize viewSize;
    int slideMilliseconds = 0;
};

// The failure is copied into the event, because the caller's value ends with the load call.
template <typename Listener>
void PostFailure(State& sdk, const std::shared_ptr<Listener>& listener, const LoadFailure& failure) {
    sdk.queue.Post([listener, failure] { listener->OnError(failure.code, failure.message); });
}

}  // namespace

// Each load checks the listener, then the request, and only then creates ads. The loader shares
// ownership of the State, while the ads it makes get a weak tie.
class SimulatedAdSdk::Loader : public AdNative {
public:
    explicit Loader(std::shared_ptr<State> sdkState) : state(std::move(sdkState)) {}

    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) override {
        if (!HasListener(listener.get())) return;
        const AdLoadOutcome outcome = state->outcomes.rewardVideo;
        if (const auto failure = state->RefuseRequest(slot, outcome)) return PostFailure(*state, listener, *failure);
        const SimulatedAdOutcomes& outcomes = state->outcomes;
        // For a slot amount of 5, a verified reward carries amount 5 and code 0; a refused one
        // carries amount 0 and, by default, code 30001 with its message. The name is passed on in
        // both cases.
        const RewardVerification reward{.verified = outcomes.rewardVerified,
                                        .amount = outcomes.rewardVerified ? slot.rewardAmount : 0,
                                        .name = slot.rewardName,
                                        .errorCode = outcomes.rewardVerified ? 0 : outcomes.rewardErrorCode,
                                        .errorMessage = outcomes.rewardVerified ? "" : outcomes.rewardErrorMessage};
        std::shared_ptr<RewardVideoAd> ad =
            std::make_shared<SimulatedRewardVideoAd>(state, outcomes.interactionType, reward);
        // A rewarded video is express when the slot names a view size; for full-screen videos the
        // load method called decides instead.
        const bool isExpress = slot.expressViewAcceptedSize.has_value();
        state->queue.Post([listener, ad, isExpress] {
            isExpress ? listener->OnExpressRewardVideoAdLoad(ad) : listener->OnRewardVideoAdLoad(ad);
        });
        // Posted after the load event, so the listener has been given the ad before it hears that
        // it is cached.
        if (outcome.isCached) state->queue.Post([listener] { listener->OnRewardVideoCached(); });
    }

    void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener) override {
        LoadFullScreen(slot, std::move(listener), false);
    }

    void LoadExpressFullScreenVideoAd(const AdSlot& slot,
                                      std::shared_ptr<FullScreenVideoAdListener> listener) override {
        LoadFullScreen(slot, std::move(listener), true);
    }

    void LoadSplashAd(const AdSlot& slot, std::shared_ptr<SplashAdListener> listener) override {
        if (!HasListener(listener.get())) return;
        if (const auto failure = state->RefuseRequest(slot, state->outcomes.splash)) {
            return PostFailure(*state, listener, *failure);
        }
        // Tested after the refusals, so a bad request gets its error and not a timeout. On a
        // timeout neither an ad nor an error follows.
        if (state->outcomes.splashTimesOut) {
            state->queue.Post([listener] { listener->OnTimeout(); });
            return;
        }
        std::shared_ptr<SplashAd> ad = std::make_shared<SimulatedSplashAd>(state, state->outcomes.splashInteractionType);
        state->queue.Post([listener, ad] { listener->OnSplashAdLoad(ad); });
    }

    void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressAdListener> listener) override {
        if (!HasListener(listener.get())) return;
        if (const auto failure = state->RefuseRequest(slot, state->outcomes.expressBanner)) {
            return PostFailure(*state, listener, *failure);
        }
        const AdExpressViewSize size = slot.expressViewAcceptedSize.value_or(AdExpressViewSize{});
        std::vector<std::shared_ptr<ExpressAd>> ads;
        // RefuseRequest has limited the count to 1 to 3, so the list is not empty; all its ads
        // arrive in a single event.
        for (int index = 0; index < slot.adCount; ++index) {
            ads.push_back(std::make_shared<SimulatedExpressAd>(state, state->outcomes.interactionType, size));
        }
        state->queue.Post([listener, ads = std::move(ads)] { listener->OnExpressAdLoad(ads); });
    }

private:
    // Takes an untyped pointer so that one function serves every listener type. Without a listener
    // no answer could be delivered, so the load stops before any other check.
    static bool HasListener(const void* listener) {
        if (listener == nullptr) Log::Warning("ad load without a listener ignored");
        return listener != nullptr;
    }

    void LoadFullScreen(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener, bool isExpress) {
        if (!HasListener(listener.get())) return;
        const AdLoadOutcome outcome = state->outcomes.fullScreenVideo;
        if (const auto failure = state->RefuseRequest(slot, outcome)) return PostFailure(*state, listener, *failure);
        std::shared_ptr<FullScreenVideoAd> ad =
            std::make_shared<SimulatedFullScreenVideoAd>(state, state->outcomes.interactionType);
        state->queue.Post([listener, ad, isExpress] {
            isExpress ? listener->OnExpressFullScreenVideoAdLoad(ad) : listener->OnFullScreenVideoAdLoad(ad);
        });
        if (outcome.isCached) state->queue.Post([listener] { listener->OnFullScreenVideoCached(); });
    }

    std::shared_ptr<State> state;
};

SimulatedAdSdk::SimulatedAdSdk(AdPresenter& presenter, SimulatedAdOutcomes outcomes, MainThreadQueue& queue)
    : state(std::make_shared<State>(presenter, std::move(outcomes), queue)) {}

// Runs while the State still exists. Ads the game keeps find their weak tie expired afterwards and
// refuse to show.
SimulatedAdSdk::~SimulatedAdSdk() { state->HideEverything(); }

// Ads loaded earlier keep their reward and interaction type. Durations and forced show failures
// are read at show time and the reward timing at the end of a video, so those follow the new set
// even for such ads.
void SimulatedAdSdk::SetOutcomes(SimulatedAdOutcomes outcomes) { state->outcomes = std::move(outcomes); }

// The application id is checked before the configured outcome, so a malformed id gives its own
// message even when start-up is set to fail. An empty callback is allowed.
void SimulatedAdSdk::Start(const AdSettings& settings, StartCallback onComplete) {
    bool success = false;
    std::string message;
    if (!IsDecimal(settings.applicationId)) {
        message = "application id must be a decimal string";
    } else if (!state->outcomes.startSucceeds) {
        message = state->outcomes.startFailureMessage;
    } else {
        success = true;
        message = state->isStarted ? "already started" : "started";
        // Set here and not in the callback, so loads are accepted as soon as Start returns. A
        // later Start that fails does not undo it.
        state->isStarted = true;
    }
    if (onComplete) {
        state->queue.Post([onComplete = std::move(onComplete), success, message] { onComplete(success, message); });
    }
}

AdNative& SimulatedAdSdk::GetAdNative() {
    // Created on first use and then kept, so the returned reference stays good as long as this SDK
    // object lives.
    if (!loader) loader = std::make_unique<Loader>(state);
    return *loader;
}

// Our cards need no device permission: no location, no phone state, no storage.
bool SimulatedAdSdk::RequestPermissionIfNecessary() { return false; }

SplashAdManager& SimulatedAdSdk::GetSplashAdManager() { return *this; }

NativeAdManager& SimulatedAdSdk::GetNativeAdManager() { return *this; }

void SimulatedAdSdk::Tick(float seconds) { state->Tick(seconds); }

bool SimulatedAdSdk::OnBackKey() { return state->OnBackKey(); }

void SimulatedAdSdk::ShowSplashAd(std::shared_ptr<SplashAd> ad) {
    // The cast gives null for a null ad as well, so both cases end in the same error.
    const auto splash = std::dynamic_pointer_cast<SimulatedSplashAd>(ad);
    if (!splash) {
        Log::Error("splash not shown: not an ad of this SDK");
        return;
    }
    splash->ShowOn(*state, ad);
}

// Frees the screen for the next full-screen ad. It posts no event and does nothing when no splash
// is up.
void SimulatedAdSdk::RemoveSplashView() {
    if (!state->splash) return;
    state->splash.reset();
    state->presenter.HideCard(AdCardKind::Splash);
}

void SimulatedAdSdk::ShowExpressBannerAd(std::shared_ptr<ExpressAd> ad,
                                         std::shared_ptr<ExpressAdInteractionListener> interactionListener,
                                         std::shared_ptr<AdDislikeListener> dislikeListener) {
    const auto banner = std::dynamic_pointer_cast<SimulatedExpressAd>(ad);
    if (!banner) {
        Log::Error("banner not shown: not an ad of this SDK");
        return;
    }
    banner->ShowOn(*state, ad, std::move(interactionListener), std::move(dislikeListener));
}

void SimulatedAdSdk::DestroyExpressAd(std::shared_ptr<ExpressAd> ad) {
    if (!ad) return;
    // Read before Dispose, which empties the banner slot and with it the listener. An ad that was
    // not on screen is released without an event.
    const bool isShown = state->banner && state->banner->ad == ad;
    const auto listener = isShown ? state->banner->listener : nullptr;
    ad->Dispose();
    if (listener) state->queue.Post([listener] { listener->OnAdRemoved(); });
}

}  // namespace pelmora
