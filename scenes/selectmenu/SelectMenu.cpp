#include "scenes/selectmenu/SelectMenu.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "scenes/common/PersistentObjects.h"
#include "scenes/common/SceneCanvas.h"
#include "engine/ui/StandardButton.h"
#include "engine/ui/UiKit.h"
#include "kit/MenuController.h"
#include "rules/SalonLine.h"
#include "scenes/common/SharedImages.h"

namespace pelmora {
namespace {

constexpr int girlCount = 3;
SceneObject& AddPickSparkles(SceneObject& parent) {
    SceneObject& sparkles = RectTransform::Create(parent, "PickParticles", CentredRect({10.0f, 10.0f})).GetSceneObject();
    auto& particles = sparkles.AddComponent<ParticleSystem>();
    // With an emission rate of zero the stars come from the single burst of 40, and without
    // looping it does not repeat until the system is played again.
    particles.settings = {.sprite = UiSprite(SelectMenuArt::sparkle),
                          .emissionRate = 0.0f,
                          .burstCount = 40,
                          .speed = 900.0f,
                          .speedVariation = 0.5f,
                          .spreadAngle = 360.0f,
                          .lifetime = 1.2f,
                          .startSize = 80.0f,
                          .endSizeFactor = 0.3f,
                          .gravity = {0.0f, -900.0f},
                          .isLooping = false,
                          .duration = 0.1f};
    return sparkles;
}

void AddSalonButtons(SceneObject& holder, MenuController& controller) {
    Localize(AddText(holder, "Title", {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .anchoredPosition = {0.0f, -290.0f},
                                       .sizeDelta = {1000.0f, 160.0f}},
                     "", 96),
             "select.salon.title");
    // The offered salons stand in one column over the same span however many there are: three
    // sit 500 apart, more move closer and shrink alike.
    const float count = static_cast<float>(salonLine::Offered().size());
    const float step = count > 1.0f ? std::min(500.0f, 1000.0f / (count - 1.0f)) : 0.0f;
    const float scale = count > 1.0f ? step / 500.0f : 1.0f;
    const float top = -140.0f + step * (count - 1.0f) * 0.5f;
    int index = 0;
    for (const SalonScene* salon : salonLine::Offered()) {
        const float y = top - static_cast<float>(index) * step;
        SceneObject& button = AddButton(holder, {.name = std::string("SalonButton") + std::to_string(index),
                                                 .sprite = std::string(salon->offer->badge),
                                                 .sheet = std::string(salon->offer->sheet),
                                                 .position = {0.0f, y},
                                                 .size = {400.0f * scale, 400.0f * scale},
                                                 .onClick = [&controller, index] {
                                                     controller.SelectSalon(index);
                                                     controller.OpenSkinSleection();
                                                 }});
        Localize(AddText(button, "Label", CentredRect({700.0f, 90.0f}, {0.0f, -230.0f * scale}), "", 64),
                 std::string(salon->offer->titleKey));
        ++index;
    }
}

void AddGirlButtons(SceneObject& panel, MenuController& controller) {
    Localize(AddText(panel, "Title", {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .anchoredPosition = {0.0f, -290.0f},
                                      .sizeDelta = {1000.0f, 160.0f}},
                     "", 96),
             "select.girl.title");
    // Two cards side by side and one centred below. Cards 400 wide at -250 and 250 leave 100
    // between them, and the lower card's top at -80 is 140 under the upper row's bottom at 60.
    const std::array<Vector2, girlCount> places{{{-250.0f, 300.0f}, {250.0f, 300.0f}, {0.0f, -320.0f}}};
    for (int girl = 0; girl < girlCount; ++girl) {
        const std::string suffix = std::to_string(girl);
        // The click action stays empty here because it needs the sparkles, which are created as a
        // child of this very button; the listener is added further down.
        SceneObject& button = AddButton(panel, {.name = "GirlButton" + suffix,
                                                .sprite = "portrait_backdrop",
                                                .sheet = UiSheets::frames,
                                                .position = places[static_cast<std::size_t>(girl)],
                                                .size = {400.0f, 480.0f},
                                                .preserveAspect = false,
                                                .onClick = {}});
        // Portrait and frame cover the card, so they are taken out of hit testing and the tap
        // reaches the button beneath.
        AddImage(button, "Portrait", CentredRect({320.0f, 320.0f}, {0.0f, 0.0f}),
                 UiSprite(SharedImages::FacePortrait(girl)))
            .raycastTarget = false;
        AddImage(button, "Frame", FullRect(), UiSprite(UiSheets::frames, "portrait_frame")).raycastTarget = false;
        // The stars burst from the picked card itself, above its picture.
        SceneObject& sparkles = AddPickSparkles(button);
        if (auto* clicks = button.GetComponent<Button>()) {
            // The girl's index is captured by value, while the sparkles are captured by reference
            // and so must live as long as the button that plays them.
            clicks->onClick.AddListener([&controller, &sparkles, girl] {
                controller.LoaddSalon(girl);
                controller.PlayParticleSystem(sparkles);
            });
        }
    }
}

}  // namespace

void BuildSelectMenu(Scene& scene) {
    AddPersistentObjects(scene);
    // The camera's clear colour is the backdrop: the pick stars are drawn with the world, under
    // the canvas, and a full-screen backdrop image would hide them.
    AddMainCamera(scene, {0.86f, 0.93f, 1.0f, 1.0f});
    SceneCanvas canvas = BuildSceneCanvas(scene);
    auto& controller = canvas.canvas.AddComponent<MenuController>();
    SceneObject& holder = canvas.AddContent("SelectHolder");

    SceneObject& salons = RectTransform::Create(holder, "SalonSelection", FullRect()).GetSceneObject();
    AddSalonButtons(salons, controller);
    SceneObject& girls = RectTransform::Create(holder, "SkinSelectPanel", FullRect()).GetSceneObject();
    AddGirlButtons(girls, controller);
    // Hidden after it is fully built, so the screen starts with the salons and opening the panel
    // needs no further construction.
    girls.SetActive(false);
    // A child of the holder and not of a panel, so it stays on screen in both steps; added after
    // them, it also lies above the full-size panels.
    AddButton(holder, {.name = "HomeButton",
                       .sprite = "home",
                       .anchor = {0.0f, 1.0f},
                       .position = {120.0f, -120.0f},
                       .onClick = [&controller] { controller.LoadHome(); }});

    controller.salonSleectionHolder = &salons;
    controller.skinSelectPanel = &girls;
}

SceneImageSet SelectMenuImages() {
    std::vector<std::string> images;
    for (const SalonScene* salon : salonLine::Offered()) {
        const std::string sheet(salon->offer->sheet);
        if (std::find(images.begin(), images.end(), sheet) == images.end()) images.push_back(sheet);
    }
    images.push_back(SelectMenuArt::sparkle);
    for (int girl = 0; girl < girlCount; ++girl) images.push_back(SharedImages::FacePortrait(girl));
    return {.atStart = SharedImages::WithCanvas(std::move(images))};
}

}  // namespace pelmora
