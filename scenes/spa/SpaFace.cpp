#include "scenes/common/SharedImages.h"
#include "kit/GirlReaction.h"
#include "scenes/spa/SpaSalonImages.h"
#include "scenes/spa/SpaFace.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/QuadCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "platform/paint/PaintSurface.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiKit.h"
#include "scenes/spa/FaceCanvasLayout.h"
#include "scenes/spa/SpaArtLayout.h"
#include "scenes/spa/ColliderOver.h"
#include "salons/spa/TanShade.h"

namespace pelmora {
namespace {

// The close-up's place on the 1080 x 1920 reference screen.
constexpr float closeUpLeft = 90.0f;
constexpr float closeUpTop = 280.0f;
constexpr float closeUpSize = 900.0f;
constexpr float referenceWidth = 1080.0f;
constexpr float referenceHeight = 1920.0f;

std::string Numbered(const char* prefix, int skin) { return std::string(prefix) + std::to_string(skin); }

// Pictures do not take part in UI raycasts, so they cannot catch touches meant for something else.
// Pieces the tools must hit get a collider from the caller.
SceneObject& Picture(SceneObject& parent, std::string name, const RectLayout& layout, std::optional<Sprite> sprite) {
    Image& image = AddImage(parent, std::move(name), layout, std::move(sprite));
    image.raycastTarget = false;
    return image.GetSceneObject();
}

// A layer the tools paint: its canvas on a flat image, hit through its quad collider.
SceneObject& PaintLayer(SceneObject& parent, std::string name, const RectLayout& layout) {
    RectTransform& rectangle = RectTransform::Create(parent, std::move(name), layout);
    SceneObject& layer = rectangle.GetSceneObject();
    auto& flat = layer.AddComponent<RawImage>();
    flat.raycastTarget = false;
    // The collider copies the rectangle's size and pivot at this moment and does not follow later
    // changes, so the layout must be final here.
    AddColliderOver<QuadCollider>(rectangle);
    auto& surface = layer.AddComponent<PaintSurface>();
    // The surface and the image refer to each other: the surface knows the image it belongs to,
    // and the image shows the surface's canvas texture, so paint appears without copying.
    surface.flatImage = &flat;
    flat.texture = surface.CanvasTexture();
    return layer;
}

// Only the position matters; the 1 x 1 size merely gives the rectangle an extent.
SceneObject& Marker(SceneObject& parent, std::string name, Vector2 point) {
    RectLayout layout;
    layout.anchoredPosition = point;
    layout.sizeDelta = {1.0f, 1.0f};
    return RectTransform::Create(parent, std::move(name), layout).GetSceneObject();
}

void AddPimples(SceneObject& dirtTarget, const SpaArtLayout& layout) {
    int number = 0;
    for (const FaceSpot& spot : layout.pimples) {
        // The picture is created without a sprite, so this step settles only place, size, tag and
        // collider. Numbering follows the layout file, starting at Pimple0.
        SceneObject& pimple = Picture(dirtTarget, "Pimple" + std::to_string(number++),
                                      FaceCanvasLayout::Around(spot.x, spot.y, spot.size), std::nullopt);
        pimple.SetTag("Pimple");
        AddColliderOver<BoxCollider>(*pimple.GetComponent<RectTransform>());
    }
}

// A brow zone holds the brow's hair parent; the hairs hang from their roots at their angles.
SceneObject& AddBrow(SceneObject& zone, std::string name, const std::vector<FaceSpot>& hairs, Vector2 zoneCentre,
                     float hairLength, const std::vector<Sprite>& hairSprites) {
    // The hair parent has no size and sits at the zone's centre, so hair positions below are
    // offsets from that centre.
    SceneObject& brow = RectTransform::Create(zone, std::move(name), {.sizeDelta = {0.0f, 0.0f}}).GetSceneObject();
    int number = 0;
    for (const FaceSpot& root : hairs) {
        const Vector2 point = FaceCanvasLayout::Point(root.x, root.y);
        RectLayout layout;
        // The pivot lies 7% up from the lower edge, at the root, so the rotation below swings the
        // tip and leaves the root in place.
        layout.pivot = {0.5f, 0.07f};
        // A root at (170, 210) is (-86, 46) in the holder's units; less the first zone's centre
        // (-74, 52) it becomes (-12, -6).
        layout.anchoredPosition = {point.x - zoneCentre.x, point.y - zoneCentre.y};
        layout.sizeDelta = {hairLength * 0.45f, hairLength};
        std::optional<Sprite> sprite;
        // Sprites repeat in turn: with three of them, hair 3 uses sprite 0 again. The check for an
        // empty list also keeps the remainder from dividing by zero.
        if (!hairSprites.empty()) sprite = hairSprites[static_cast<std::size_t>(number) % hairSprites.size()];
        SceneObject& hair = Picture(brow, "Hair" + std::to_string(number++), layout, sprite);
        hair.GetTransform().SetLocalRotation(-root.angle);
        hair.SetTag("Brow");
        // Wider than the hair itself, so a child's tweezers need not be pixel-exact.
        auto& collider = AddColliderOver<BoxCollider>(*hair.GetComponent<RectTransform>());
        // At length 32 the box grows from 14.4 to 32 wide. The pivot is at half the width, so the
        // box's centre is at x = 0 and it widens equally to both sides. This has to follow
        // AddColliderOver, which sets the size.
        collider.size.x = hairLength;
    }
    return brow;
}

}  // namespace

SpaFace BuildSpaFace(SceneObject& parent, int skin, const SpaArtLayout& layout) {
    SpaFace face;
    face.skin = skin;
    const float scale = closeUpSize / FaceCanvasLayout::canvasSize;
    RectLayout holderLayout;
    holderLayout.anchoredPosition = {closeUpLeft + closeUpSize / 2.0f - referenceWidth / 2.0f,
                                     referenceHeight / 2.0f - (closeUpTop + closeUpSize / 2.0f)};
    holderLayout.sizeDelta = {FaceCanvasLayout::canvasSize, FaceCanvasLayout::canvasSize};
    SceneObject& holder = RectTransform::Create(parent, "FaceHolder", holderLayout).GetSceneObject();
    holder.GetTransform().SetLocalScale({scale, scale, 1.0f});
    face.holder = &holder;

    Picture(holder, "Bust", FaceCanvasLayout::Rectangle(0.0f, 448.0f, 512.0f, 256.0f),
            UiSprite(SharedImages::FaceBust(skin)));
    Picture(holder, "Face", FaceCanvasLayout::Rectangle(0.0f, 0.0f, 512.0f, 512.0f),
            UiSprite(SharedImages::Face(skin)));

    face.tanningSurface = &PaintLayer(holder, "TanningSurface", FaceCanvasLayout::Rectangle(0.0f, 0.0f, 512.0f, 512.0f));
    auto& tan = face.tanningSurface->AddComponent<TanShade>();
    tan.face = Resources::LoadTexture(SharedImages::Face(skin));
    tan.mask = Resources::LoadTexture(SpaImages::tanMask);
    tan.color = tanningCreamColour;
    if (auto* flat = face.tanningSurface->GetComponent<RawImage>()) {
        const std::shared_ptr<Texture> shown = tan.ShownTexture();
        flat->texture = shown;
    }
    if (layout.eyeCircles.size() >= 2) {
        const FaceBox& first = layout.eyeCircles[0];
        const FaceBox& second = layout.eyeCircles[1];
        face.eyeCircle1 = &PaintLayer(holder, "EyeCircle1",
                                      FaceCanvasLayout::Rectangle(first.x, first.y, first.width, first.height));
        face.eyeCircle2 = &PaintLayer(holder, "EyeCircle2",
                                      FaceCanvasLayout::Rectangle(second.x, second.y, second.width, second.height));
        face.eyeCircle2->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    face.soapTarget = &PaintLayer(holder, "SoapTarget", FaceCanvasLayout::Rectangle(0.0f, 0.0f, 512.0f, 512.0f));

    face.dirtTarget = &RectTransform::Create(holder, "DirtTarget", {.sizeDelta = {512.0f, 512.0f}}).GetSceneObject();
    AddPimples(*face.dirtTarget, layout);

    const std::vector<Sprite> hairSprites = Resources::LoadAllSprites(SpaImages::BrowHairs(skin));
    const Vector2 zoneSize{130.0f, 96.0f};
    const Vector2 zone1Centre = FaceCanvasLayout::Point(182.0f, 204.0f);
    const Vector2 zone2Centre = FaceCanvasLayout::Point(330.0f, 204.0f);
    face.browZone1 =
        &RectTransform::Create(holder, "BrowZone1", {.anchoredPosition = zone1Centre, .sizeDelta = zoneSize}).GetSceneObject();
    face.browZone2 =
        &RectTransform::Create(holder, "BrowZone2", {.anchoredPosition = zone2Centre, .sizeDelta = zoneSize}).GetSceneObject();
    // The second zone is the first one mirrored, so its hairs mirror the first brow's.
    face.browZone2->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    face.fuzzyBrow1 = &AddBrow(*face.browZone1, "FuzzyBrow1", layout.browHairs1, zone1Centre, layout.hairLength, hairSprites);
    face.fuzzyBrow2 = &AddBrow(*face.browZone2, "FuzzyBrow2", layout.browHairs1, zone1Centre, layout.hairLength, hairSprites);

    const FaceBox& patch = layout.bandagePatch;
    face.bandagePatch = &Picture(holder, "BandagePatch", FaceCanvasLayout::Rectangle(patch.x, patch.y, patch.width, patch.height),
                                 UiSprite(SpaImages::pieces, Numbered("patch_", skin)));

    face.maskLayer = &PaintLayer(holder, "MaskLayer", FaceCanvasLayout::Rectangle(0.0f, 0.0f, 512.0f, 512.0f));

    // Eyes and lips lie above every painted layer, with nothing around them, so tan, foam and
    // the clay mask show right up to them and a blink shows the paint on the closed lids; the
    // pimples and stray hairs lie under the mask, as on a real face.
    const std::string eyes = SharedImages::FaceEyes(skin);
    const std::vector<FaceSpot>& eyeSpots = layout.cucumberTargets;
    const Vector2 leftEye = eyeSpots.size() > 0 ? Vector2{eyeSpots[0].x, eyeSpots[0].y} : Vector2{182.0f, 270.0f};
    const Vector2 rightEye = eyeSpots.size() > 1 ? Vector2{eyeSpots[1].x, eyeSpots[1].y} : Vector2{330.0f, 270.0f};
    const Vector2 eyeSize{183.0f / scale, 148.0f / scale};
    const auto eyeRect = [&](Vector2 centre) {
        return FaceCanvasLayout::Rectangle(centre.x - eyeSize.x / 2.0f, centre.y - eyeSize.y / 2.0f, eyeSize.x, eyeSize.y);
    };
    face.eyeOpenLeft = &Picture(holder, "EyeOpenLeft", eyeRect(leftEye), UiSprite(eyes, "eyeOpenLeft"));
    face.eyeOpenRight = &Picture(holder, "EyeOpenRight", eyeRect(rightEye), UiSprite(eyes, "eyeOpenRight"));
    face.eyeClosedLeft = &Picture(holder, "EyeClosedLeft", eyeRect(leftEye), UiSprite(eyes, "eyeClosedLeft"));
    face.eyeClosedRight = &Picture(holder, "EyeClosedRight", eyeRect(rightEye), UiSprite(eyes, "eyeClosedRight"));
    face.eyeClosedLeft->SetActive(false);
    face.eyeClosedRight->SetActive(false);
    // The face rig's mouth landmark.
    SceneObject& mouth = Picture(holder, "Mouth", FaceCanvasLayout::Rectangle(206.0f, 372.0f, 100.0f, 44.0f),
                                 UiSprite(SharedImages::FaceMouth(skin)));
    mouth.AddComponent<GirlReaction>().smile = UiSprite(SharedImages::FaceSmile(skin));

    Picture(holder, "HairFront", FaceCanvasLayout::Rectangle(0.0f, 0.0f, 512.0f, 512.0f),
            UiSprite(SharedImages::FaceHairFront(skin)));

    face.targetEye1 = &Marker(holder, "TargetEye1", FaceCanvasLayout::Point(leftEye.x, leftEye.y));
    face.targetEye2 = &Marker(holder, "TargetEye2", FaceCanvasLayout::Point(rightEye.x, rightEye.y));
    const Vector2 hint = FaceCanvasLayout::Point(256.0f, 300.0f);
    face.hintSpot = &Marker(holder, "HintSpot", hint);
    face.hintSpotOnCanvas = holderLayout.anchoredPosition + hint * scale;
    return face;
}

}  // namespace pelmora
