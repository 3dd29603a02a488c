#include "scenes/common/GirlFigure.h"

#include "kit/DressUpLogic.h"
#include "kit/GirlSkinController.h"
#include "engine/anim/AnimationPresets.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "scenes/common/BodyRig.h"
#include "kit/GirlReaction.h"
#include "rules/GlobalVariables.h"
#include "scenes/common/SharedImages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {
namespace {

constexpr const char* figureName = "PrincessFinalDressUp";
constexpr Vector2 figureSize{1080.0f, 1920.0f};

BodyRig LoadRig() {
    const std::optional<std::string> text = Resources::LoadText("rig/body");
    if (!text) throw EngineError("the girl figure needs rig/body.json, which did not load");
    return BodyRig::Parse(*text);
}

// Centred pivots, so the change animation swells an item about its middle.
RectLayout LayoutOf(const Rect& rect) {
    return RectLayout{.anchorMin = {0.0f, 1.0f},
                      .anchorMax = {0.0f, 1.0f},
                      .pivot = {0.5f, 0.5f},
                      .anchoredPosition = {rect.x + rect.width * 0.5f, -(rect.y + rect.height * 0.5f)},
                      .sizeDelta = {rect.width, rect.height}};
}

std::vector<Sprite> FigureSprites(std::string_view name) {
    std::vector<Sprite> sprites = Resources::LoadAllSprites(SharedImages::Figure(std::string(name)));
    if (sprites.empty()) Log::Error("girl figure: no sprites in " + SharedImages::Figure(std::string(name)));
    return sprites;
}

std::optional<Sprite> SkinSprite(std::string_view name, int skin) {
    std::vector<Sprite> sprites = FigureSprites(name);
    if (sprites.empty()) return std::nullopt;
    const std::size_t position = skin >= 0 && static_cast<std::size_t>(skin) < sprites.size() ? static_cast<std::size_t>(skin) : 0;
    return sprites[position];
}

// The slots whose change plays "ChangeItem"; the hair layers change without it.
bool IsAnimatedSlot(std::string_view slot) { return slot != "frontHair" && slot != "backHair"; }

void AddChangeAnimation(SceneObject& slot) {
    Animator& animator = slot.AddComponent<Animator>();
    animator.AddState("Idle", AnimationClip("Idle"));
    animator.AddState("ChangeItem", AnimationPresets::Bounce("ChangeItem", "", 0.12f, 0.35f));
}

Image*& CharacterSlot(CharacterStruct& character, std::string_view slot) {
    for (const auto& [name, member] : characterImages) {
        if (name == slot) return character.*member;
    }
    throw EngineError("rig/body.json names an outfit slot the girl has no image for: " + std::string(slot));
}

}  // namespace

GirlFigure BuildGirlFigure(SceneObject& parent) {
    const BodyRig rig = LoadRig();
    const GlobalVariables* state = GlobalVariables::Instance;
    const int skinNumber = state ? state->skin : 0;

    RectTransform& figureRect = RectTransform::Create(parent, figureName, {.sizeDelta = figureSize});
    SceneObject& figure = figureRect.GetSceneObject();
    GirlSkinController& skin = figure.AddComponent<GirlSkinController>();
    DressUpLogic& logic = figure.AddComponent<DressUpLogic>();
    // She breathes and hops about her feet, the shoes' lowest edge.
    GirlReaction& life = figure.AddComponent<GirlReaction>();
    life.breathes = true;
    for (const char* shoe : {"shoeLeft", "shoeRight"}) {
        if (const auto found = rig.slots.find(shoe); found != rig.slots.end()) {
            life.feetBelowPivot = std::max(life.feetBelowPivot, found->second.y + found->second.height - figureSize.y * 0.5f);
        }
    }

    skin.legs = FigureSprites("legs");
    skin.bodies = FigureSprites("bodies");
    skin.heads = FigureSprites("heads");
    skin.necks = FigureSprites("necks");
    skin.noses = FigureSprites("noses");
    skin.eyes = FigureSprites("eyes");
    skin.defaultEmptySprite = Resources::LoadSprite(SharedImages::Figure("empty"));
    skin.defaultDress = Resources::LoadSprite(SharedImages::Figure("dress"));
    skin.defaultHairFront = SkinSprite("hairFront", skinNumber);
    skin.defaultHairBack = SkinSprite("hairBack", skinNumber);

    const std::array<std::pair<std::string_view, SceneObject* GirlSkinController::*>, 7> partFields{{
        {"legs", &GirlSkinController::leg},
        {"body", &GirlSkinController::body},
        {"head", &GirlSkinController::head},
        {"neck", &GirlSkinController::neck},
        {"nose", &GirlSkinController::nose},
        {"eyeLeft", &GirlSkinController::eyeLeft},
        {"eyeRight", &GirlSkinController::eyeRight},
    }};
    for (const std::string& layer : rig.drawOrder) {
        if (layer == "faceMask") {
            // What the spa left on her face lies under the paint, both on the face canvas.
            for (const auto& [name, holder] : {std::pair{"SpaFace", &GirlSkinController::spaFaceHolder},
                                               std::pair{"FaceMask", &GirlSkinController::maskHolder}}) {
                SceneObject& picture = RectTransform::Create(figure, name, LayoutOf(rig.faceMask)).GetSceneObject();
                RawImage& image = picture.AddComponent<RawImage>();
                image.raycastTarget = false;
                // Transparent until a picture arrives.
                image.texture = Resources::LoadTexture(SharedImages::Figure("empty"));
                skin.*holder = &picture;
            }
        } else if (const auto part = rig.parts.find(layer); part != rig.parts.end()) {
            SceneObject& object = RectTransform::Create(figure, layer, LayoutOf(part->second)).GetSceneObject();
            object.AddComponent<Image>().raycastTarget = false;
            for (const auto& [name, field] : partFields) {
                if (name == layer) skin.*field = &object;
            }
        } else if (const auto slot = rig.slots.find(layer); slot != rig.slots.end()) {
            SceneObject& object = RectTransform::Create(figure, layer, LayoutOf(slot->second)).GetSceneObject();
            Image& image = object.AddComponent<Image>();
            image.raycastTarget = false;
            image.sprite = skin.defaultEmptySprite;
            if (IsAnimatedSlot(layer)) AddChangeAnimation(object);
            CharacterSlot(logic.Character, layer) = &image;
        } else {
            Log::Warning("rig/body.json draws \"" + layer + "\", which is neither a body part nor a slot; skipped");
        }
    }
    // Before her scene starts she shows her skin's default look; Start redraws her from the state.
    if (logic.Character.shirt) logic.Character.shirt->sprite = Resources::LoadSprite(SharedImages::Figure("shirt"));
    if (logic.Character.dress) logic.Character.dress->sprite = skin.defaultDress;
    logic.ShowSeparates(state && !state->skirt.empty());
    return GirlFigure{.figure = figure, .skin = skin, .logic = logic};
}

}  // namespace pelmora
