#pragma once
// Shows ad cards nowhere, for tests and autoplay: a finished video is closed at once, as a
// player waiting for the close control would. Press() acts on a card the way a tap would.

#include "platform/ads/AdPresenter.h"

#include <array>
#include <optional>

namespace pelmora {

class HeadlessAdPresenter : public AdPresenter {
public:
    explicit HeadlessAdPresenter(bool closesFinishedVideos = true);

    void ShowCard(const AdCard& card, AdUserActionSink& sink) override;
    void UpdateCard(const AdCard& card) override;
    void HideCard(AdCardKind kind) override;

    std::optional<AdCard> CardShown(AdCardKind kind) const;
    // False when no such card is up.
    bool Press(AdCardKind kind, AdUserAction action, int reasonIndex = -1);

private:
    struct ShownCard {
        AdCard card;
        AdUserActionSink* sink = nullptr;
    };

    std::optional<ShownCard>& Slot(AdCardKind kind);

    bool closesFinishedVideos;
    std::array<std::optional<ShownCard>, 4> shown;
};

}  // namespace pelmora
