#include "scenes/facepaint/FacePaintGirl.h"

#include "scenes/facepaint/CloseUpRig.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/QuadCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteRenderer.h"
#include "platform/paint/PaintSurface.h"
#include "scenes/common/SharedImages.h"
#include "kit/GirlReaction.h"
#include "scenes/facepaint/FacePaintSalonImages.h"
#include "rules/GlobalVariables.h"

#include <algorithm>
#include <optional>
#include <string>

namespace pelmora {
namespace {

// This is the reference screen in which the rig's boxes are written, not the size of the device.
constexpr float screenHeight = 1920.0f;
constexpr float screenWidth = 1080.0f;
// The main camera shows 10 world units from the bottom of the screen to the top.
constexpr float screenPixelsPerWorldUnit = screenHeight / 10.0f;
// Designs, the blank face and the saved mask are all this size.
constexpr int faceCanvasSize = 512;

// Later layers cover earlier ones.
enum Layer : int { bustLayer, faceLayer, spaFaceLayer, paintLayer, eyeLayer, fringeLayer, necklaceLayer, earringLayer, hatLayer };

// Names have to match exactly. A miss logs an error and gives no sprite, which AddLayer accepts:
// the layer then exists without a picture and without a scale of its own.
std::optional<Sprite> NamedSprite(const std::string& path, const std::string& name) {
    const std::vector<Sprite> sprites = Resources::LoadAllSprites(path);
    const auto found = std::find_if(sprites.begin(), sprites.end(), [&name](const Sprite& sprite) { return sprite.name == name; });
    if (found == sprites.end()) {
        Log::Error("no sprite " + name + " in " + path);
        return std::nullopt;
    }
    return *found;
}

// A world sprite stretched to the box's width; `reference` sets the scale when the sprite shown
// changes later (accessories drawn at one slot size).
SceneObject& AddLayer(SceneObject& parent, std::string name, const ScreenBox& box, int layer, std::optional<Sprite> sprite,
                      const std::optional<Sprite>& reference = std::nullopt) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetPosition(WorldCentreOf(box, girlDepth));
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sortingOrder = layer;
    // This may refer to the sprite parameter itself, so the move into the renderer has to come
    // after the width is read.
    const std::optional<Sprite>& sizing = reference ? reference : sprite;
    // A side missing from the rig reads as 0, and dividing by it would make the scale infinite, so
    // the renderer keeps its default then. Otherwise a 512-pixel sprite in a 900-pixel box gets
    // 512 / 4.6875, about 109 pixels per unit. The height follows from the sprite's proportions,
    // not from the box.
    if (sizing && sizing->rect.width > 0 && box.width > 0.0f) {
        renderer.pixelsPerUnit = static_cast<float>(sizing->rect.width) / WorldLengthOf(box.width);
    }
    renderer.sprite = std::move(sprite);
    return object;
}

// What the spa left on her face, over the face picture and under the paint; nothing when she
// comes untreated (or the picture is not the face canvas's shape).
void AddSpaFace(SceneObject& root, const ScreenBox& face) {
    const GlobalVariables* state = GlobalVariables::Instance;
    if (!state || state->spaFace.empty()) return;
    if (state->spaFace.size() != static_cast<std::size_t>(faceCanvasSize) * faceCanvasSize * 4) {
        Log::Error("spa face of " + std::to_string(state->spaFace.size()) + " bytes is not a " +
                   std::to_string(faceCanvasSize) + " x " + std::to_string(faceCanvasSize) + " RGBA picture; not shown");
        return;
    }
    Sprite picture;
    picture.texture = std::make_shared<Texture>(faceCanvasSize, faceCanvasSize, state->spaFace);
    picture.rect = {0, 0, faceCanvasSize, faceCanvasSize};
    AddLayer(root, "SpaFace", face, spaFaceLayer, picture);
}

}  // namespace

// Moves the origin from the top-left corner to the screen's centre and turns y upwards, hence the
// reversed subtraction for y. At 1920 / 10 = 192 pixels to a unit, the box 90, 280, 900, 900 has
// its centre at 540, 730 and lands at x 0 and y 230 / 192, about 1.2.
Vector3 WorldCentreOf(const ScreenBox& box, float depth) {
    const float centreX = box.x + box.width * 0.5f;
    const float centreY = box.y + box.height * 0.5f;
    return {(centreX - screenWidth * 0.5f) / screenPixelsPerWorldUnit, (screenHeight * 0.5f - centreY) / screenPixelsPerWorldUnit,
            depth};
}

float WorldLengthOf(float screenPixels) { return screenPixels / screenPixelsPerWorldUnit; }

FacePaintGirl BuildFacePaintGirl(Scene& scene, int skin) {
    const CloseUpRig rig = CloseUpRig::Load();
    // The salon shows skins 0 to 2 only.
    const int shown = std::clamp(skin, 0, 2);
    const std::optional<Sprite> empty = Resources::LoadSprite(SharedImages::Figure("empty"));
    SceneObject& root = scene.CreateObject("Girl");
    const ScreenBox face = rig.Face();

    AddLayer(root, "Bust", rig.Landmark("bust"), bustLayer, Resources::LoadSprite(SharedImages::FaceBust(shown)));
    AddLayer(root, "Face", face, faceLayer, Resources::LoadSprite(SharedImages::Face(shown)));
    AddSpaFace(root, face);

    // The paint goes on a clear layer over the face, so a design's transparent parts leave the
    // face showing; the surface shows its canvas through this layer's sprite.
    SceneObject& faceMask = AddLayer(root, "FaceMask", face, paintLayer, std::nullopt);
    faceMask.AddComponent<QuadCollider>().size = {WorldLengthOf(face.width), WorldLengthOf(face.height)};
    auto& surface = faceMask.AddComponent<PaintSurface>();
    auto* flat = faceMask.GetComponent<SpriteRenderer>();
    surface.flatImage = flat;
    Sprite canvas;
    canvas.texture = surface.CanvasTexture();
    canvas.rect = {0, 0, faceCanvasSize, faceCanvasSize};
    flat->sprite = canvas;
    flat->pixelsPerUnit = static_cast<float>(faceCanvasSize) / WorldLengthOf(face.width);

    const std::string eyes = SharedImages::FaceEyes(shown);
    const ScreenBox leftEye = rig.Landmark("leftEye");
    const ScreenBox rightEye = rig.Landmark("rightEye");
    SceneObject& eyeOpenLeft = AddLayer(root, "EyeOpenLeft", leftEye, eyeLayer, NamedSprite(eyes, "eyeOpenLeft"));
    SceneObject& eyeOpenRight = AddLayer(root, "EyeOpenRight", rightEye, eyeLayer, NamedSprite(eyes, "eyeOpenRight"));
    SceneObject& eyeClosedLeft = AddLayer(root, "EyeClosedLeft", leftEye, eyeLayer, NamedSprite(eyes, "eyeClosedLeft"));
    SceneObject& eyeClosedRight = AddLayer(root, "EyeClosedRight", rightEye, eyeLayer, NamedSprite(eyes, "eyeClosedRight"));
    eyeClosedLeft.SetActive(false);
    eyeClosedRight.SetActive(false);
    // Lips over the paint, so a design round the mouth leaves them showing.
    AddLayer(root, "Mouth", rig.Landmark("mouth"), eyeLayer, Resources::LoadSprite(SharedImages::FaceMouth(shown)))
        .AddComponent<GirlReaction>()
        .smile = Resources::LoadSprite(SharedImages::FaceSmile(shown));

    AddLayer(root, "HairFront", face, fringeLayer, Resources::LoadSprite(SharedImages::FaceHairFront(shown)));
    const std::optional<Sprite> earringSize = Resources::LoadSprite(FacePaintImages::earrings);
    const std::optional<Sprite> necklaceSize = Resources::LoadSprite(FacePaintImages::necklaces);
    const std::optional<Sprite> hatSize = Resources::LoadSprite(FacePaintImages::hats);
    SceneObject& necklace = AddLayer(root, "Necklace", rig.Landmark("necklace"), necklaceLayer, empty, necklaceSize);
    SceneObject& leftEarring = AddLayer(root, "LeftEarring", rig.Landmark("leftEarring"), earringLayer, empty, earringSize);
    SceneObject& rightEarring = AddLayer(root, "RightEarring", rig.Landmark("rightEarring"), earringLayer, empty, earringSize);
    SceneObject& hat = AddLayer(root, "Hat", rig.Landmark("hatArea"), hatLayer, empty, hatSize);

    return FacePaintGirl{.root = root,
                         .faceMask = faceMask,
                         .surface = surface,
                         .eyeOpenLeft = eyeOpenLeft,
                         .eyeOpenRight = eyeOpenRight,
                         .eyeClosedLeft = eyeClosedLeft,
                         .eyeClosedRight = eyeClosedRight,
                         .leftEarring = leftEarring,
                         .rightEarring = rightEarring,
                         .necklace = necklace,
                         .hat = hat,
                         .faceBox = face};
}

}  // namespace pelmora
