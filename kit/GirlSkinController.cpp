#include "kit/GirlSkinController.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "kit/DressUpLogic.h"
#include "kit/DressUpStructure.h"
#include "rules/GlobalVariables.h"
#include "rules/ItemSpriteLoader.h"
#include "rules/SalonLine.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace pelmora {
namespace {

Image& SlotImage(const CharacterStruct& character, Image* CharacterStruct::*slot) {
    Image* image = character.*slot;
    if (!image) throw EngineError("the girl figure lacks an outfit slot image");
    return *image;
}

bool IsShownWithOutfit(const std::string& sceneName) {
    const SalonScene* scene = salonLine::Find(sceneName);
    return scene && scene->showsOutfit;
}

}  // namespace

void GirlSkinController::Start() {
    GlobalVariables* state = GlobalVariables::Instance;
    ApplySkin(state ? state->skin : 0);
    if (IsShownWithOutfit(GetEngine().ActiveSceneName())) SetGirlClothes();
}

std::vector<std::string> GirlSkinController::WornItemSheets(const GlobalVariables& state) {
    std::vector<std::string> sheets;
    for (const OutfitSlot& slot : outfitSlots) {
        const ParseOutcome<ItemReference> parsed = ItemReference::Parse(state.*slot.reference);
        if (!parsed.value) continue;
        sheets.push_back(ItemSpriteLoader::ResourcePath(parsed.value->categoryName, parsed.value->textureName));
    }
    return sheets;
}

void GirlSkinController::SetGirlClothes() {
    GlobalVariables* state = GlobalVariables::Instance;
    if (!state) throw EngineError("SetGirlClothes needs the game state, and there is none");
    ShowFacePicture(spaFaceHolder, state->spaFace, "spa face");
    ShowFacePicture(maskHolder, state->faceMask, "face mask");

    auto* logic = GetComponent<DressUpLogic>();
    if (!logic) throw EngineError("the girl figure has no DressUpLogic with her slot images");
    const CharacterStruct& character = logic->Character;
    const bool isDressDefault = state->skirt.empty() && state->corrset.empty();
    for (const OutfitSlot& slot : outfitSlots) {
        const std::string& reference = state->*slot.reference;
        if (reference.empty()) {
            std::optional<Sprite> fallback = defaultEmptySprite;
            if (slot.whenEmpty == WhenEmpty::DefaultHairFront) fallback = defaultHairFront;
            if (slot.whenEmpty == WhenEmpty::DefaultHairBack) fallback = defaultHairBack;
            if (slot.whenEmpty == WhenEmpty::DefaultDress && isDressDefault) fallback = defaultDress;
            SlotImage(character, slot.first).sprite = fallback;
            if (slot.second) SlotImage(character, slot.second).sprite = fallback;
            continue;
        }
        const std::optional<Sprite> worn = ItemSpriteLoader::LoadReferencedSprite(reference);
        if (slot.shape == SlotShape::Pair) {
            // Load both before showing either, so a pair never shows half changed.
            std::optional<Sprite> right = ItemSpriteLoader::LoadReferencedSprite(reference, 1);
            SlotImage(character, slot.first).sprite = worn;
            SlotImage(character, slot.second).sprite = std::move(right);
            continue;
        }
        SlotImage(character, slot.first).sprite = worn;
        if (slot.second) SlotImage(character, slot.second).sprite = worn;
    }
}

void GirlSkinController::ApplySkin(int skin) {
    const std::array<std::pair<const std::vector<Sprite>*, SceneObject*>, 7> parts{{
        {&legs, leg}, {&bodies, body}, {&heads, head}, {&necks, neck}, {&noses, nose}, {&eyes, eyeLeft}, {&eyes, eyeRight}}};
    for (const auto& [sprites, object] : parts) {
        Image* image = object ? object->GetComponent<Image>() : nullptr;
        if (!image) continue;
        if (skin < 0 || static_cast<std::size_t>(skin) >= sprites->size()) {
            Log::Error("girl skin " + std::to_string(skin) + " has no sprite for " + object->Name() + " (" +
                       std::to_string(sprites->size()) + " skins); it keeps its picture");
            continue;
        }
        image->sprite = (*sprites)[static_cast<std::size_t>(skin)];
    }
}

void GirlSkinController::ShowFacePicture(SceneObject* holder, const std::vector<std::uint8_t>& picture, const char* what) {
    if (picture.empty()) return;
    // Any other length is not a face-canvas picture; reading it as one would run past its end or
    // show garbage.
    if (picture.size() != faceMaskBytes) {
        Log::Error(std::string(what) + " of " + std::to_string(picture.size()) + " bytes is not " +
                   std::to_string(faceMaskSize) + " x " + std::to_string(faceMaskSize) + " RGBA (" +
                   std::to_string(faceMaskBytes) + " bytes); it is not shown");
        return;
    }
    RawImage* image = holder ? holder->GetComponent<RawImage>() : nullptr;
    if (!image) return;
    image->texture = std::make_shared<Texture>(faceMaskSize, faceMaskSize, picture);
}

}  // namespace pelmora
