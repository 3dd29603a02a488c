#pragma once
// Draws the SDK's cards with UI elements on a canvas of its own above every scene: a "video"
// card with a countdown, skip and close, a splash card with skip, and a banner strip with close
// and a "hide" choice that asks why. Every card is plainly a Pelmora preview, never an ad of anyone's.
// With closesFinishedVideos a finished video closes by itself (headless runs and autoplay).

#include "engine/render/Color.h"
#include "platform/ads/AdPresenter.h"

#include <cstdint>
#include <array>
#include <optional>
#include <string>

namespace pelmora {

class Engine;
class SceneObject;
struct RectLayout;
class Image;
class Text;

class OverlayAdPresenter : public AdPresenter {
public:
    // Above every scene's canvases.
    static constexpr int overlaySortingOrder = 1000;

    explicit OverlayAdPresenter(Engine& engine, bool closesFinishedVideos = false);
    ~OverlayAdPresenter() override;
    OverlayAdPresenter(const OverlayAdPresenter&) = delete;
    OverlayAdPresenter& operator=(const OverlayAdPresenter&) = delete;

    void ShowCard(const AdCard& card, AdUserActionSink& sink) override;
    void UpdateCard(const AdCard& card) override;
    void HideCard(AdCardKind kind) override;

    // The card's top object ("RewardedVideoCard", "SplashCard", ...); nullptr when not shown.
    SceneObject* CardObject(AdCardKind kind) const;

private:
    class CanvasWatch;
    struct ShownCard {
        AdCard card{};
        AdUserActionSink* sink = nullptr;
        SceneObject* root = nullptr;
        Text* countdown = nullptr;
        Text* message = nullptr;
        SceneObject* skip = nullptr;
        SceneObject* close = nullptr;
        SceneObject* reasons = nullptr;
        // How far the little show has played, and the length it started with.
        Image* progress = nullptr;
        // Tinted with the card's own colour.
        Image* badge = nullptr;
        float totalSeconds = 0.0f;
        // What the texts show now (the countdown's second, the tip's card and the language), so
        // a frame that changes neither sets no text.
        int countdownShown = -1;
        int messageCardShown = -1;
        std::uint64_t languageShown = 0;
    };

    SceneObject& OverlayCanvas();
    void BuildVideoCard(ShownCard& shown);
    void BuildSplashCard(ShownCard& shown);
    void BuildBannerStrip(ShownCard& shown);
    // A button that reports its action on the card.
    SceneObject& AddButton(SceneObject& parent, const std::string& name, const std::string& label,
                           const RectLayout& layout, Color face, AdCardKind kind, AdUserAction action,
                           int reasonIndex = -1);
    void Act(AdCardKind kind, AdUserAction action, int reasonIndex);
    void Refresh(ShownCard& shown);
    // The canvas went with the engine's scenes; nothing of it may be touched again.
    void ForgetCanvas();
    std::optional<ShownCard>& Slot(AdCardKind kind) { return shown[static_cast<std::size_t>(kind)]; }

    Engine& engine;
    bool closesFinishedVideos;
    SceneObject* canvas = nullptr;
    CanvasWatch* watch = nullptr;
    std::array<std::optional<ShownCard>, 4> shown;
};

}  // namespace pelmora
