#include "ads/AgreementPanel.h"

#include "ads/ParentsContact.h"
#include "ads/ShowUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"

#include <string>

namespace pelmora {
namespace {


std::string AgreementText() {
    return "Pelmora is a make-up and dress-up game for children. Please read this with a grown-up "
           "before you play.\n\n"
           "Your privacy: the game collects no personal data. It asks for no name, no e-mail and no "
           "location, and it sends nothing about you or this device anywhere. Your settings and the "
           "pictures you save stay on this device.\n\n"
           "Previews: now and then the game shows short Pelmora preview cards, for example to unlock a "
           "dress. They are our own cards, made inside the game; they are not real ads and lead nowhere.\n\n"
           "Parents: if you have a question, write to us at " +
           std::string(parentsContactAddress) + " and we will answer.";
}

constexpr Color backdrop{0.35f, 0.23f, 0.29f, 0.8f};
constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color agree{0.78f, 0.95f, 0.86f, 1.0f};
constexpr Color decline{1.0f, 0.87f, 0.76f, 1.0f};
constexpr int buttonFontSize = 52;

}  // namespace

ShowUrl& BuildAgreementPanel(SceneObject& canvas) {
    SceneObject& holder = RectTransform::Create(canvas, "ShowUrl", FullRect()).GetSceneObject();
    ShowUrl& agreement = holder.AddComponent<ShowUrl>();

    Button& privacy = AddLabelledButton(holder, "PrivacyButton",
                                        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {150, 80}, .sizeDelta = {240, 90}},
                                        white, "Privacy", 44, "group_button");
    privacy.onClick.AddListener([&agreement] { agreement.showUrl(); });

    // The backdrop takes the taps meant for the screen below until the player has chosen.
    SceneObject& panel = AddPanel(holder, "urlBg", FullRect(), backdrop).GetSceneObject();
    SceneObject& body = AddPanel(panel, "Body", {.sizeDelta = {980, 1460}}, white, "agreement_frame").GetSceneObject();
    AddText(body, "Title", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -100}, .sizeDelta = {880, 120}},
            "Before you play", 72);
    Text& text = AddText(body, "Agreement", {.anchoredPosition = {0, 20}, .sizeDelta = {860, 1000}}, AgreementText(), 40);
    text.alignment = TextAlignment::Left;
    text.verticalAlignment = VerticalAlignment::Top;

    const RectLayout bottomCentre{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .sizeDelta = {360, 130}};
    RectLayout acceptPlace = bottomCentre;
    acceptPlace.anchoredPosition = {200, 120};
    RectLayout refusePlace = bottomCentre;
    refusePlace.anchoredPosition = {-200, 120};
    AddLabelledButton(body, "TouchSure", acceptPlace, agree, "I agree", buttonFontSize, "group_button").onClick.AddListener([&agreement] {
        agreement.touchSure();
    });
    AddLabelledButton(body, "TouchNo", refusePlace, decline, "No thanks", buttonFontSize, "group_button").onClick.AddListener([&agreement] {
        agreement.touchNo();
    });

    // Shown at start only while the agreement is not yet accepted.
    panel.SetActive(false);
    agreement.urlBg = &panel;
    return agreement;
}

}  // namespace pelmora
