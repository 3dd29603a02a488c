/*
 * Keeps at most one card record per kind in memory and passes presses to that card's sink.
 * ShowCard stores the record, UpdateCard replaces its data and may press Close itself, and
 * HideCard empties the slot.
 */
#include "platform/ads/HeadlessAdPresenter.h"

namespace pelmora {

HeadlessAdPresenter::HeadlessAdPresenter(bool closesFinished) : closesFinishedVideos(closesFinished) {}

void HeadlessAdPresenter::ShowCard(const AdCard& card, AdUserActionSink& sink) {
    // A second card of the same kind replaces the first, and its sink with it.
    Slot(card.kind) = ShownCard{.card = card, .sink = &sink};
}

void HeadlessAdPresenter::UpdateCard(const AdCard& card) {
    std::optional<ShownCard>& slot = Slot(card.kind);
    if (!slot) return;
    slot->card = card;
    const bool isVideo = card.kind == AdCardKind::RewardedVideo || card.kind == AdCardKind::FullScreenVideo;
    // Comes last because the sink may hide the card, which empties the slot just updated.
    if (closesFinishedVideos && isVideo && card.canClose) Press(card.kind, AdUserAction::Close);
}

void HeadlessAdPresenter::HideCard(AdCardKind kind) { Slot(kind).reset(); }

std::optional<AdCard> HeadlessAdPresenter::CardShown(AdCardKind kind) const {
    const std::optional<ShownCard>& slot = shown[static_cast<std::size_t>(kind)];
    if (!slot) return std::nullopt;
    return slot->card;
}

bool HeadlessAdPresenter::Press(AdCardKind kind, AdUserAction action, int reasonIndex) {
    const std::optional<ShownCard>& slot = Slot(kind);
    if (!slot) return false;
    // The sink may hide this card while it handles the action.
    AdUserActionSink* sink = slot->sink;
    sink->OnUserAction(kind, action, reasonIndex);
    return true;
}

std::optional<HeadlessAdPresenter::ShownCard>& HeadlessAdPresenter::Slot(AdCardKind kind) {
    return shown[static_cast<std::size_t>(kind)];
}

}  // namespace pelmora
