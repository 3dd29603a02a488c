#pragma once
// The full-length girl figure of the dress-up salon and the final screen, as one builder:
//
//   GirlFigure girl = BuildGirlFigure(animationHolder);        // "PrincessFinalDressUp"
//   girl.figure.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
//
// It makes the object "PrincessFinalDressUp" under `parent`, a 1080 x 1920 reference rectangle
// centred on the parent (scale or move it to fit), carrying a GirlSkinController and a
// DressUpLogic. Its children follow assets/rig/body.json: one image per body part and per outfit
// slot, and the raw image of the painted face mask, in the rig's draw order. Slot images whose
// change plays "ChangeItem" carry an animator with that state. When her scene starts the
// controller draws her skin and, where the salon line says she wears it, her outfit from the
// game state.
//
// The dress layer and the skirt-and-shirt layers take turns: the figure starts with the skirt
// layers shown when the game state holds a skirt, and with the dress shown otherwise.

namespace pelmora {

class DressUpLogic;
class GirlSkinController;
class SceneObject;

struct GirlFigure {
    SceneObject& figure;
    GirlSkinController& skin;
    DressUpLogic& logic;
};

GirlFigure BuildGirlFigure(SceneObject& parent);

}  // namespace pelmora
