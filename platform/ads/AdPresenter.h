#pragma once
// Puts the SDK's cards on screen and reports the player's taps on them. The simulated SDK shows
// our own cards in place of ads: a countdown "video", a splash card, a banner strip.

#include <string>
#include <vector>

namespace pelmora {

enum class AdCardKind { RewardedVideo, FullScreenVideo, Splash, Banner };

enum class AdUserAction { Close, Skip, Click, OpenDislike, CancelDislike, SelectDislikeReason };

struct AdCard {
    AdCardKind kind = AdCardKind::RewardedVideo;
    int cardNumber = 0;  // which of our cards to draw; a banner carousel steps it
    float secondsLeft = 0;
    bool canSkip = false;
    bool canClose = false;
    int interactionType = 0;
    std::vector<std::string> dislikeReasons{};
};

// Where a presenter reports what the player did to a card.
class AdUserActionSink {
public:
    virtual ~AdUserActionSink() = default;
    // reasonIndex is read only for SelectDislikeReason.
    virtual void OnUserAction(AdCardKind kind, AdUserAction action, int reasonIndex) = 0;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // The card stays up until HideCard; taps on it go to the sink, which outlives the card.
    virtual void ShowCard(const AdCard& card, AdUserActionSink& sink) = 0;
    // A countdown moved, the close control appeared, or the carousel turned.
    virtual void UpdateCard(const AdCard& card) = 0;
    virtual void HideCard(AdCardKind kind) = 0;
};

}  // namespace pelmora
