#pragma once
// The face-paint salon, on the scene object "FacePaintSalon": the catalogue of designs and
// accessories, three pages of group buttons, the item list, the brush that paints the chosen
// design onto the face canvas, earrings and necklaces on the girl, her blinking, the restart,
// and saving the painted face into the game state when the player moves on to the dress-up
// salon. The brush, the tool base, the ad manager and the back key find it by the object name.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "kit/Blinking.h"
#include "kit/ItemSalon.h"
#include "kit/ToolSalon.h"
#include "rules/Category.h"
#include "rules/CategoryIndex.h"
#include "rules/ExcludeItems.h"
#include "salons/facepaint/FacePaintCatalogue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class PaintSurface;

class FacePaintSalonController : public ToolSalon, public Blinking {
public:
    static constexpr const char* objectName = "FacePaintSalon";
    // String-table keys of the two leave questions: each says where its Yes leads.
    static constexpr const char* homeQuestion = "facePaint.home.question";
    static constexpr const char* previousSalonQuestion = "facePaint.previous.question";
    static constexpr const char* tutorialState = "MaskApplyTutorial";
    // The brush's radius in canvas pixels while it carries a design.
    static constexpr int designBrushSize = 32;

    // The catalogue text; the scene assigns it.
    std::optional<std::string> itemsDeffinitions;
    // The files the texts came from, for log lines.
    std::string itemsDeffinitionsName = "face-paint definitions";
    std::string categoriesMappingsName = "face-paint mappings";
    std::vector<Category> categories;
    int currentGroup = 0;
    // The design handed to the brush; the scene's value is the face shown at scene start.
    std::shared_ptr<Texture> currentFaceMask;
    std::optional<Sprite> currentEarring;
    std::optional<Sprite> currentHeadPeace;
    std::optional<Sprite> currentNecklace;
    std::shared_ptr<Texture> defaultEmptyTexture;
    // Its child 0's child 0 holds the list entries.
    SceneObject* itemsListHolder = nullptr;
    // Builds one list entry carrying an ItemController.
    SceneTemplate itemTemplate;
    bool isFrontMask = false;
    // Carries the PaintSurface over the face.
    SceneObject* faceMaskHolder = nullptr;
    // The brush tool; its child 0 carries the BrushController.
    SceneObject* brushHolder = nullptr;
    SceneObject* leftEarring = nullptr;
    SceneObject* rightEarring = nullptr;
    SceneObject* necklaceHolder = nullptr;
    SceneObject* hatHolder = nullptr;
    // The entry of group g sits at list position g.
    std::vector<CategoryIndex> categoriesMappings;
    SceneObject* group1 = nullptr;
    SceneObject* group2 = nullptr;
    SceneObject* group3 = nullptr;
    int currentGroupHolder = 0;
    bool isTutorial = true;
    std::optional<Sprite> defaultEmptySprite;
    std::optional<Sprite> noItemSprite;
    // Carries the Animator with the tutorial state.
    SceneObject* tutorialHolder = nullptr;
    SceneObject* blockInteractionObject = nullptr;
    SceneObject* menuButtons = nullptr;
    int itemIndexToUnlock = -1;
    // The category the tap looked that item up in; empty before the first locked tap.
    std::string categoryToUnlock;
    SceneObject* eyeOpenLeft = nullptr;
    SceneObject* eyeOpenRight = nullptr;
    SceneObject* eyeClosedLeft = nullptr;
    SceneObject* eyeClosedRight = nullptr;
    SceneObject* leaveSceneDialog = nullptr;
    std::vector<ExcludeItems> texturesToExclude;
    SceneObject* goToPreviosSalonDialog = nullptr;

    void Start() override;

    void LoadItemsDeffinitions(const std::vector<std::string>& wantedCategories);
    void SetGroup(int page);
    void OpenGroup(int group);
    void CloseItemHolder();
    bool PutAwayShownPanel() override { return ItemSalon::PutAwayListOrPanel(*this); }
    void OpenNextGroupContainer();
    void OpenPreviousGroupContainer();
    void HomeButtonClick();
    void ToggleMenuButtons();
    void Restart();
    void ChangeAnchor();
    void Blink();

    void OnItemClick(int index);
    // Any tool of the scene was picked up: the brush tutorial has done its job.
    void OnToolDeselection();
    // The brush shuts the eyes while it paints and opens them when it is let go; blinking
    // waits meanwhile, and the blink state itself is left as it was.
    void OnBrushHeld() override;
    void OnBrushReleased() override;
    void OnToolPickedUp(int) override { OnToolDeselection(); }
    void OnToolPutDown(int) override {}
    std::string_view BrushReleaseSound() const override { return "shout"; }
    void SaveCurrentFaceMask();
    void OnUnlockItemVideo();

    int MapToCategoryIndex(int ind) const;
    std::optional<Sprite> LoadSpriteAt(int categoryIndex, int itemIndex) const;
    std::optional<Sprite> LoadSpriteAt(const std::string& categoryName, int itemIndex) const;

    // The painting surface on faceMaskHolder; nullptr when the scene gave none.
    PaintSurface* FaceSurface() const;

    PELMORA_MESSAGES(FacePaintSalonController, ToolSalon,
                     {"OnItemClick", &FacePaintSalonController::OnItemClick},
                     {"OnUnlockItemVideo", &FacePaintSalonController::OnUnlockItemVideo},
                     {"OnToolDeselection", &FacePaintSalonController::OnToolDeselection},
                     {"OnBrushHeld", &FacePaintSalonController::OnBrushHeld},
                     {"OnBrushReleased", &FacePaintSalonController::OnBrushReleased},
                     {"OpenGroup", &FacePaintSalonController::OpenGroup},
                     {"CloseItemHolder", &FacePaintSalonController::CloseItemHolder},
                     {"OpenNextGroupContainer", &FacePaintSalonController::OpenNextGroupContainer},
                     {"OpenPreviousGroupContainer", &FacePaintSalonController::OpenPreviousGroupContainer},
                     {"HomeButtonClick", &FacePaintSalonController::HomeButtonClick},
                     {"ToggleMenuButtons", &FacePaintSalonController::ToggleMenuButtons},
                     {"Restart", &FacePaintSalonController::Restart},
                     {"ChangeAnchor", &FacePaintSalonController::ChangeAnchor},
                     {"Blink", &FacePaintSalonController::Blink})

private:
    FacePaintCatalogue Catalogue() const { return FacePaintCatalogue(categories, categoriesMappings); }
    ItemSalon::GroupPages Pages();
    void ApplyDesign(int index);
    void ApplyAccessory(int group, int index);
    // Walking back from the dress-up salon she still wears the earrings and necklace of the game state.
    void ShowWornAccessories();
    PaintSurface& PaintedFace() const;
    void SetFaceTexture(const std::shared_ptr<Texture>& texture);
    void HideToolHints();
    void ShowEyes(bool isOpen);
    // Every design and accessory picture of the catalogue read, decoded on another thread while
    // she plays, so opening a list does not stall on decoding.
    void PrefetchItemPictures();

    std::unique_ptr<ImagePrefetch> itemPictures;
};

}  // namespace pelmora
