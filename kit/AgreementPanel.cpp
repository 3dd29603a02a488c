#include "kit/AgreementPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "kit/ParentsContact.h"
#include "kit/ShowUrl.h"

#include <string>

namespace pelmora {
namespace {


constexpr Color backdrop{0.35f, 0.23f, 0.29f, 0.8f};
constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color agree{0.78f, 0.95f, 0.86f, 1.0f};
constexpr Color decline{1.0f, 0.87f, 0.76f, 1.0f};
constexpr int buttonFontSize = 52;

}  // namespace

ShowUrl& BuildAgreementPanel(SceneObject& canvas) {
    SceneObject& holder = RectTransform::Create(canvas, "ShowUrl", FullRect()).GetSceneObject();
    ShowUrl& agreement = holder.AddComponent<ShowUrl>();

    // The backdrop takes the taps meant for the screen below until the player has chosen.
    SceneObject& panel = AddPanel(holder, "urlBg", FullRect(), backdrop).GetSceneObject();
    SceneObject& body = AddPanel(panel, "Body", {.sizeDelta = {980, 1460}}, white, "agreement_frame").GetSceneObject();
    Localize(AddText(body, "Title", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -100}, .sizeDelta = {880, 120}},
                     "", 72),
             "agreement.title");
    // Well inside the frame's rim, so no line runs up against it.
    Text& text = AddText(body, "Agreement", {.anchoredPosition = {0, 20}, .sizeDelta = {800, 1000}}, "", 40);
    Localize(text, "agreement.body", {{"contact", std::string(parentsContactAddress)}});
    text.alignment = TextAlignment::Left;
    text.verticalAlignment = VerticalAlignment::Top;

    const RectLayout bottomCentre{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .sizeDelta = {360, 130}};
    RectLayout acceptPlace = bottomCentre;
    acceptPlace.anchoredPosition = {200, 120};
    RectLayout refusePlace = bottomCentre;
    refusePlace.anchoredPosition = {-200, 120};
    Button& accept = AddLabelledButton(body, "TouchSure", acceptPlace, agree, "", buttonFontSize, "group_button");
    Localize(LabelOf(accept), "agreement.agree");
    accept.onClick.AddListener([&agreement] { agreement.touchSure(); });
    Button& refuse = AddLabelledButton(body, "TouchNo", refusePlace, decline, "", buttonFontSize, "group_button");
    Localize(LabelOf(refuse), "agreement.decline");
    refuse.onClick.AddListener([&agreement] { agreement.touchNo(); });

    // After the panel, so the dimmer never dulls it: 130 canvas pixels are about 50 dp on a phone.
    Button& privacy = AddLabelledButton(holder, "PrivacyButton",
                                        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {190, 105}, .sizeDelta = {320, 130}},
                                        white, "", 48, "group_button");
    Localize(LabelOf(privacy), "agreement.privacy");
    privacy.onClick.AddListener([&agreement] { agreement.showUrl(); });

    // Shown at start only while the agreement is not yet accepted.
    panel.SetActive(false);
    agreement.urlBg = &panel;
    return agreement;
}

}  // namespace pelmora
