#include "platform/ads/OverlayAdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/LocalizedImage.h"
#include "engine/ui/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace pelmora {
namespace {

constexpr Color backdrop{0.35f, 0.23f, 0.29f, 0.85f};
constexpr Color buttonColor{1.0f, 1.0f, 1.0f, 1.0f};
// Pink, mint, sky, lilac, lemon, peach: one per card number.
constexpr std::array<Color, 6> cardColors{{{1.0f, 0.82f, 0.88f, 1.0f},
                                           {0.78f, 0.95f, 0.86f, 1.0f},
                                           {0.80f, 0.90f, 1.0f, 1.0f},
                                           {0.88f, 0.82f, 1.0f, 1.0f},
                                           {1.0f, 0.96f, 0.72f, 1.0f},
                                           {1.0f, 0.87f, 0.76f, 1.0f}}};
// The tips of the string table, "preview.tip.0" onwards.
constexpr std::size_t tipCount = 6;

// Maps any card number into 0 to count - 1; count must not be zero. Negatives are shifted before
// the sign flips, so -1 gives 0, -2 gives 1, and even the lowest int does not overflow. With a
// count of 6, card 7 gives 1.
std::size_t Pick(int cardNumber, std::size_t count) {
    return static_cast<std::size_t>(cardNumber < 0 ? -(cardNumber + 1) : cardNumber) % count;
}

std::string_view CardName(AdCardKind kind) {
    switch (kind) {
        case AdCardKind::RewardedVideo: return "RewardedVideoCard";
        case AdCardKind::FullScreenVideo: return "FullScreenVideoCard";
        case AdCardKind::Splash: return "SplashCard";
        case AdCardKind::Banner: return "BannerStrip";
    }
    // Reached only by a value outside the enum, as the switch handles each named kind.
    return "AdCard";
}

bool IsVideo(AdCardKind kind) { return kind == AdCardKind::RewardedVideo || kind == AdCardKind::FullScreenVideo; }

}  // namespace

// Tells the presenter when the engine tears its canvas down, which happens before the SDK that
// owns the presenter lets its cards go.
class OverlayAdPresenter::CanvasWatch : public Component {
public:
    // Null means nobody is to be told; the presenter's destructor clears it before destroying the
    // canvas.
    OverlayAdPresenter* presenter = nullptr;
    void OnDestroy() override {
        if (presenter) presenter->ForgetCanvas();
    }
};

OverlayAdPresenter::OverlayAdPresenter(Engine& owner, bool closesFinished)
    : engine(owner), closesFinishedVideos(closesFinished) {}

OverlayAdPresenter::~OverlayAdPresenter() {
    if (!canvas) return;
    // Unhook the watcher first, or its OnDestroy would call back into a presenter that is being
    // destroyed.
    watch->presenter = nullptr;
    engine.Destroy(*canvas);
}

// Makes the canvas when the first card needs it. After ForgetCanvas the pointer is null again, so
// the next card gets a new canvas and a new watcher.
SceneObject& OverlayAdPresenter::OverlayCanvas() {
    if (!canvas) {
        Canvas& overlay = Canvas::Create(engine.PersistentScene(), "AdOverlay");
        overlay.sortingOrder = overlaySortingOrder;
        canvas = &overlay.GetSceneObject();
        watch = &canvas->AddComponent<CanvasWatch>();
        watch->presenter = this;
    }
    return *canvas;
}

void OverlayAdPresenter::ForgetCanvas() {
    canvas = nullptr;
    watch = nullptr;
    // The records point at objects of the lost canvas, so they go too. Their sinks hear nothing,
    // and later updates, hides or taps for these cards find an empty slot and do nothing.
    for (std::optional<ShownCard>& card : shown) card.reset();
}

void OverlayAdPresenter::ShowCard(const AdCard& card, AdUserActionSink& sink) {
    // Overwriting the slot would lose the old root pointer and leave its panels on screen, so a
    // card of the same kind is taken down first.
    HideCard(card.kind);
    // The builders write their widget pointers into this stored record by reference. In a copy
    // they would be lost, and Refresh would have nothing to update.
    ShownCard& added = Slot(card.kind).emplace(ShownCard{.card = card, .sink = &sink});
    if (card.kind == AdCardKind::Banner) {
        BuildBannerStrip(added);
    } else if (card.kind == AdCardKind::Splash) {
        BuildSplashCard(added);
    } else {
        BuildVideoCard(added);
    }
    // The builders leave the countdown and tip texts blank and the buttons in their default state,
    // so this must follow them.
    Refresh(added);
}

void OverlayAdPresenter::UpdateCard(const AdCard& card) {
    std::optional<ShownCard>& slot = Slot(card.kind);
    if (!slot) return;
    slot->card = card;
    Refresh(*slot);
    // Must stay the last step: the sink may hide the card, which empties the slot. ShowCard has no
    // such check, so a card that is closable from the start waits for its first update.
    if (closesFinishedVideos && IsVideo(card.kind) && card.canClose) Act(card.kind, AdUserAction::Close, -1);
}

void OverlayAdPresenter::HideCard(AdCardKind kind) {
    std::optional<ShownCard>& slot = Slot(kind);
    if (!slot) return;
    // Only the objects depend on the canvas; the record is cleared either way.
    if (slot->root && canvas) engine.Destroy(*slot->root);
    slot.reset();
}

SceneObject* OverlayAdPresenter::CardObject(AdCardKind kind) const {
    const std::optional<ShownCard>& slot = shown[static_cast<std::size_t>(kind)];
    return slot ? slot->root : nullptr;
}

// Looks the card up by kind at the time of the tap, so a tap on a card that has already gone is
// dropped. reasonIndex is -1 for actions that pick no reason.
void OverlayAdPresenter::Act(AdCardKind kind, AdUserAction action, int reasonIndex) {
    std::optional<ShownCard>& slot = Slot(kind);
    if (!slot) return;
    // The reasons panel is the presenter's own business, so it opens or closes here before the
    // sink is told. Choosing a reason does not change the panel here.
    if (kind == AdCardKind::Banner && slot->reasons) {
        if (action == AdUserAction::OpenDislike) slot->reasons->SetActive(true);
        if (action == AdUserAction::CancelDislike) slot->reasons->SetActive(false);
    }
    // The sink may hide this very card while it handles the tap.
    AdUserActionSink* sink = slot->sink;
    // Nothing may use slot after this call, as it can be empty by then.
    sink->OnUserAction(kind, action, reasonIndex);
}

void OverlayAdPresenter::Refresh(ShownCard& card) {
    card.totalSeconds = std::max(card.totalSeconds, card.card.secondsLeft);
    if (card.progress && card.totalSeconds > 0.0f)
        card.progress->SetFillAmount(1.0f - card.card.secondsLeft / card.totalSeconds);
    const bool isLanguageNew = card.languageShown != StringTable::Revision();
    card.languageShown = StringTable::Revision();
    if (card.countdown) {
        const int seconds = std::max(static_cast<int>(std::ceil(card.card.secondsLeft)), 0);
        if (seconds != card.countdownShown || isLanguageNew) {
            // Where the countdown stood, once the little show is over.
            card.countdown->text = seconds > 0 ? std::to_string(seconds) : StringTable::Get("preview.allDone");
            card.countdownShown = seconds;
        }
    }
    if (card.skip) card.skip->SetActive(card.card.canSkip);
    if (card.close) card.close->SetActive(card.card.canClose);
    if (card.message && (card.card.cardNumber != card.messageCardShown || isLanguageNew)) {
        card.message->text = StringTable::Get("preview.tip." + std::to_string(Pick(card.card.cardNumber, tipCount)));
        card.messageCardShown = card.card.cardNumber;
    }
    if (card.badge) card.badge->color = cardColors[Pick(card.card.cardNumber, cardColors.size())];
}

SceneObject& OverlayAdPresenter::AddButton(SceneObject& parent, const std::string& name, const std::string& label,
                                           const RectLayout& layout, Color face, AdCardKind kind, AdUserAction action,
                                           int reasonIndex) {
    Button& button = AddLabelledButton(parent, name, layout, face, label, 44, "group_button");
    // The lambda holds the kind and not a pointer to the card record, which may be reset or
    // replaced while the button exists. It does hold this, so the buttons must not outlive the
    // presenter; the destructor sees to that by destroying the canvas.
    button.onClick.AddListener([this, kind, action, reasonIndex] { Act(kind, action, reasonIndex); });
    return button.GetSceneObject();
}

// Pieces every card is made of, so the three read as one family.
namespace {

// The title ribbon at the top of a framed card, its label white on the ribbon.
void AddTitleRibbon(SceneObject& body, float width, std::string title) {
    // Ribbon and label both anchor to the top centre, so they stay at the card's top edge if its
    // height changes.
    const RectLayout place{
        .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -20}, .sizeDelta = {width, 150}};
    AddPanel(body, "Ribbon", place, {1, 1, 1, 1}, "popup_header");
    // The label is 200 narrower than the ribbon, which keeps a long title off the ribbon's ends: a
    // 760 ribbon leaves 560 for text.
    Text& label = AddText(
        body, "Title",
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -36}, .sizeDelta = {width - 200, 100}},
        std::move(title), 60);
    label.color = {1, 1, 1, 1};
    label.wrap = false;
}

// The seconds left (then "All done!") on a pill of their own, on one line whatever they say.
Text& AddCountdown(SceneObject& parent, Vector2 position, int fontSize) {
    // Badge and text share one layout, so the words stay on the pill wherever a card puts it.
    const RectLayout place{.anchoredPosition = position, .sizeDelta = {560, 170}};
    AddPanel(parent, "CountdownBadge", place, {1, 1, 1, 1}, "text_background");
    Text& countdown = AddText(parent, "Countdown", place, "", fontSize);
    countdown.wrap = false;
    return countdown;
}

}  // namespace

// Serves both video kinds; they differ only in the root's name, the subtitle and the kind their
// buttons report.
void OverlayAdPresenter::BuildVideoCard(ShownCard& card) {
    const AdCardKind kind = card.card.kind;
    // The backdrop takes every tap, so nothing of the game below reacts while the card is up.
    SceneObject& root = AddPanel(OverlayCanvas(), std::string(CardName(kind)), FullRect(), backdrop).GetSceneObject();
    card.root = &root;
    SceneObject& body =
        AddPanel(root, "Card", {.sizeDelta = {900, 1200}}, {1, 1, 1, 1}, "popup_frame").GetSceneObject();
    AddTitleRibbon(body, 760, StringTable::Get("preview.title"));
    AddText(
        body, "Subtitle", {.anchoredPosition = {0, 300}, .sizeDelta = {740, 160}},
        StringTable::Get(kind == AdCardKind::RewardedVideo ? "preview.rewarded.subtitle" : "preview.video.subtitle"),
        52);
    // The "screen" of the little show: the tip on a tinted panel, with a bar that fills as it plays.
    card.badge = &AddPanel(body, "Screen", {.anchoredPosition = {0, 80}, .sizeDelta = {780, 250}}, {1, 1, 1, 1},
                           "text_background");
    // The anchors stretch the tip over the screen panel and the negative size is its margin: 780
    // by 250 less 90 and 50 leaves 690 by 200.
    card.message = &AddText(card.badge->GetSceneObject(), "Tip",
                            {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-90, -50}}, "", 44);
    SceneObject& bar = AddPanel(body, "Progress", {.anchoredPosition = {0, -110}, .sizeDelta = {640, 88}}, {1, 1, 1, 1},
                                "progress_frame")
                           .GetSceneObject();
    // Inset by 36 in each direction so the frame stays visible around the fill. Refresh sets how
    // much of it shows.
    card.progress = &AddPanel(bar, "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-36, -36}},
                              {1, 1, 1, 1}, "progress_fill");
    card.countdown = &AddCountdown(body, {0, -270}, 96);
    // Skip and Close take the same place, so a card should have at most one of canSkip and
    // canClose set at a time.
    const RectLayout bottom{
        .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 110}, .sizeDelta = {320, 120}};
    card.skip =
        &AddButton(body, "Skip", StringTable::Get("preview.skip"), bottom, buttonColor, kind, AdUserAction::Skip);
    card.close =
        &AddButton(body, "Close", StringTable::Get("preview.close"), bottom, buttonColor, kind, AdUserAction::Close);
}

void OverlayAdPresenter::BuildSplashCard(ShownCard& card) {
    SceneObject& root = AddPanel(OverlayCanvas(), std::string(CardName(AdCardKind::Splash)), FullRect(),
                                 cardColors[Pick(card.card.cardNumber, cardColors.size())])
                            .GetSceneObject();
    card.root = &root;
    SceneObject& body =
        AddPanel(root, "Card", {.anchoredPosition = {0, -40}, .sizeDelta = {920, 1240}}, {1, 1, 1, 1}, "popup_frame")
            .GetSceneObject();
    AddTitleRibbon(body, 760, StringTable::Get("preview.splash.title"));
    Image& logo = AddPanel(body, "Logo", {.anchoredPosition = {0, 280}, .sizeDelta = {760, 320}}, {1, 1, 1, 1});
    logo.preserveAspect = true;
    Localize(logo, "logo.image");
    AddText(body, "Welcome", {.anchoredPosition = {0, 40}, .sizeDelta = {760, 140}},
            StringTable::Get("preview.splash.welcome"), 64);
    Image& salons = AddPanel(body, "Salons", {.anchoredPosition = {0, -200}, .sizeDelta = {300, 300}}, {1, 1, 1, 1});
    salons.sprite = UiSprite(UiSheets::salons, "salon_face_paint");
    salons.preserveAspect = true;
    card.countdown = &AddCountdown(body, {0, -470}, 96);
    card.skip = &AddButton(
        root, "Skip", StringTable::Get("preview.skip"),
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-180, -110}, .sizeDelta = {280, 120}},
        buttonColor, AdCardKind::Splash, AdUserAction::Skip);
}

// Covers only a strip along the bottom edge, with no backdrop behind it, unlike the other two
// cards.
void OverlayAdPresenter::BuildBannerStrip(ShownCard& card) {
    SceneObject& root =
        AddPanel(OverlayCanvas(), std::string(CardName(AdCardKind::Banner)),
                 {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .anchoredPosition = {0, 120}, .sizeDelta = {0, 240}},
                 {1, 1, 1, 1}, "banner_strip")
            .GetSceneObject();
    card.root = &root;
    // A badge on the left, the words in the middle, the two controls in the right column; every
    // part keeps clear of the strip's rim.
    card.badge = &AddPanel(
        root, "Badge",
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {110, 0}, .sizeDelta = {150, 150}},
        {1, 1, 1, 1}, "group_button");
    // A separate image on the badge, so Refresh can tint the badge and leave the star's own colour
    // alone.
    Image& star = AddPanel(card.badge->GetSceneObject(), "Star", {.sizeDelta = {96, 96}}, {1, 1, 1, 1});
    star.sprite = UiSprite(UiSheets::icons, "star");
    // The title and the tip are both 560 narrower than the strip, which leaves room for the badge
    // and the right column.
    AddText(root, "Title",
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-40, -55}, .sizeDelta = {-560, 60}},
            StringTable::Get("preview.title"), 40);
    card.message = &AddText(
        root, "Tip",
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {-40, -35}, .sizeDelta = {-560, -110}}, "", 34);
    // Both controls start from this layout and differ only in position. Their centres are 110
    // apart and each is 90 high, so a gap of 20 remains.
    const RectLayout rightColumn{.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {280, 90}};
    RectLayout closePlace = rightColumn;
    closePlace.anchoredPosition = {-170, 55};
    RectLayout hidePlace = rightColumn;
    hidePlace.anchoredPosition = {-170, -55};
    card.close = &AddButton(root, "Close", StringTable::Get("preview.close"), closePlace, buttonColor,
                            AdCardKind::Banner, AdUserAction::Close);
    // Not stored, as Refresh never shows or hides it. A tap opens the reasons panel through Act
    // and is reported to the sink as well.
    AddButton(root, "Hide", StringTable::Get("preview.hide"), hidePlace, buttonColor, AdCardKind::Banner,
              AdUserAction::OpenDislike);

    // Anchored to the strip's top edge and raised by half its own height, so it opens above the
    // strip without covering the controls.
    SceneObject& reasons =
        AddPanel(root, "Reasons",
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, 150}, .sizeDelta = {0, 300}},
                 buttonColor, "popup_frame")
            .GetSceneObject();
    card.reasons = &reasons;
    AddText(reasons, "Question",
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -45}, .sizeDelta = {-40, 60}},
            StringTable::Get("preview.whyHide"), 40);
    // The choices are built once from the reasons the card has now; an update with other reasons
    // does not rebuild them.
    const int count = static_cast<int>(card.card.dislikeReasons.size());
    // One more share than there are reasons, for the Keep button, so the divisor is at least 1 and
    // an empty list gives a single full-width share. Three reasons give a step of 0.25, centres at
    // 0.125, 0.375, 0.625 and 0.875, and buttons 214 wide.
    const float step = 1.0f / static_cast<float>(count + 1);
    // Runs one past the last reason on purpose: that extra turn makes Keep, which reads no reason
    // and reports CancelDislike with index -1.
    for (int index = 0; index <= count; ++index) {
        const bool isKeep = index == count;
        const float across = step * (static_cast<float>(index) + 0.5f);
        const RectLayout place{.anchorMin = {across, 0.5f},
                               .anchorMax = {across, 0.5f},
                               .anchoredPosition = {0, -40},
                               .sizeDelta = {step * 1000 - 36, 140}};
        // Tinted, so each choice reads as a control on the panel; small enough for two lines.
        SceneObject& choice = AddButton(
            reasons, isKeep ? "Keep" : "Reason" + std::to_string(index),
            isKeep ? StringTable::Get("preview.keep") : card.card.dislikeReasons[static_cast<std::size_t>(index)],
            place, cardColors[static_cast<std::size_t>(index) % cardColors.size()], AdCardKind::Banner,
            isKeep ? AdUserAction::CancelDislike : AdUserAction::SelectDislikeReason, isKeep ? -1 : index);
        // Replaces the size of 44 that AddButton gives its labels.
        if (auto* button = choice.GetComponent<Button>()) LabelOf(*button).fontSize = 32;
    }
    // Hidden last, once its choices are built, and kept so until OpenDislike.
    reasons.SetActive(false);
}

}  // namespace pelmora
