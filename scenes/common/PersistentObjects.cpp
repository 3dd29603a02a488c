#include "scenes/common/PersistentObjects.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "rules/AdManagerObject.h"
#include "rules/AppConfiguration.h"
#include "rules/CaptionManager.h"
#include "rules/GameController.h"
#include "rules/GlobalVariables.h"
#include "rules/LanguageManager.h"
#include "rules/SoundManager.h"

namespace pelmora {
namespace {

using SourceField = AudioSource* SoundManager::*;

// Above the scenes' canvases, below the ad cards (OverlayAdPresenter::overlaySortingOrder).
constexpr int captionSortingOrder = 900;
// Plum ink as the strip: white words on it read at any size.
constexpr Color captionBackground{0.35f, 0.23f, 0.29f, 0.92f};

// One row of the sound table. The field is a pointer to a member of SoundManager, so a single loop
// can fill differently named fields without a branch for each.
struct SoundSource {
    SourceField field;
    std::string_view childName;
    std::string_view clipPath;
};

constexpr std::array<SoundSource, 26> soundSources{{
    {&SoundManager::defaultSound, "DefaultSound", "Sounds/default_pop"},
    {&SoundManager::buttonClick, "ButtonClick", "Sounds/button_click"},
    {&SoundManager::idleSound, "IdleSound", "Sounds/idle_loop"},
    {&SoundManager::closeSound, "CloseSound", "Sounds/close"},
    {&SoundManager::chooseYourSalonVoice, "ChooseYourSalonVoice", "Sounds/voice_choose_your_salon"},
    {&SoundManager::beautySalonVoice, "BeautySalonVoice", "Sounds/voice_beauty_salon"},
    {&SoundManager::facialPaintVoice, "FacialPaintVoice", "Sounds/voice_face_painting"},
    {&SoundManager::dressUpSalonVoice, "DressUpSalonVoice", "Sounds/voice_dress_up"},
    {&SoundManager::pickYourGirlVoice, "PickYourGirlVoice", "Sounds/voice_pick_your_girl"},
    {&SoundManager::makeMyFaceVoice, "MakeMyFaceVoice", "Sounds/voice_make_my_face_beautiful"},
    {&SoundManager::itemsSwipeSound, "ItemsSwipeSound", "Sounds/swipe"},
    {&SoundManager::itemsPickSound, "ItemsPickSound", "Sounds/pick_up"},
    {&SoundManager::showerSound, "ShowerSound", "Sounds/shower_water"},
    {&SoundManager::naturalMaskVoice, "NaturalMaskVoice", "Sounds/voice_natural_mask"},
    {&SoundManager::steamSound, "SteamSound", "Sounds/steam_hiss"},
    {&SoundManager::wowNoMoreVoice, "WowNoMoreVoice", "Sounds/voice_no_more_pimples"},
    {&SoundManager::ouchINeededVoice, "OuchINeededVoice", "Sounds/voice_ouch"},
    {&SoundManager::coolBrowsVoice, "CoolBrowsVoice", "Sounds/voice_cool_brows"},
    {&SoundManager::scissorsSound, "ScissorsSound", "Sounds/scissors_snip"},
    {&SoundManager::actionCompleteSound, "ActionCompleteSound", "Sounds/action_complete"},
    {&SoundManager::cameraSound, "CameraSound", "Sounds/camera_shutter"},
    {&SoundManager::areaDoneSound, "AreaDoneSound", "Sounds/sparkle_done"},
    {&SoundManager::itemOnSound, "ItemOnSound", "Sounds/item_on"},
    {&SoundManager::celebrationSound, "CelebrationSound", "Sounds/celebration"},
    {&SoundManager::pictureSavedVoice, "PictureSavedVoice", "Sounds/voice_picture_saved"},
    {&SoundManager::shoutVoice, "ShoutVoice", ""},
}};

constexpr std::array<std::string_view, 7> shoutClips{
    "Sounds/shouts/shout_wow",     "Sounds/shouts/shout_yay",     "Sounds/shouts/shout_hooray",
    "Sounds/shouts/shout_beautiful", "Sounds/shouts/shout_amazing", "Sounds/shouts/shout_so_pretty",
    "Sounds/shouts/shout_i_love_it"};

// A path that resolves to no file is logged and gives null, so one absent sound does not stop the
// scene from being built. Callers must expect the null: the table loop hands it on to SetClip, the
// shout loop leaves the clip out.
std::shared_ptr<const AudioClip> LoadClip(std::string_view path) {
    const std::optional<std::filesystem::path> file = Resources::ResolveFile(path, ResourceKind::Audio);
    if (!file) {
        Log::Error("no sound file for " + std::string(path));
        return nullptr;
    }
    return AudioClip::Load(file->string());
}

void AddGlobalVariables(Scene& scene) {
    SceneObject& holder = scene.CreateObject(std::string(AppConfiguration::hostMessageTarget));
    auto& globals = holder.AddComponent<GlobalVariables>();
    globals.itemLockConfiguration = Resources::LoadText(AppConfiguration::itemLockConfigurationPath);
    globals.itemLockConfigurationName = Resources::FileName(AppConfiguration::itemLockConfigurationPath, ResourceKind::Text);
    scene.CreateObject("GameController").AddComponent<GameController>().itemConfigurationFile = globals.itemLockConfiguration;
}

void AddSoundManager(Scene& scene) {
    SceneObject& holder = scene.CreateObject("SoundManager");
    auto& manager = holder.AddComponent<SoundManager>();
    for (const SoundSource& sound : soundSources) {
        auto& source = holder.CreateChild(std::string(sound.childName)).AddComponent<AudioSource>();
        // A row with an empty path still gets its child and source, just without a clip, so the
        // manager's field is set for every row.
        if (!sound.clipPath.empty()) source.SetClip(LoadClip(sound.clipPath));
        // The member access binds before the pointer-to-member operator, so this reads as
        // manager.*(sound.field). It stores the address of the component on the child, not of the
        // loop's variable.
        manager.*sound.field = &source;
    }
    // These two lines use a field that the loop has just filled, so they have to stay after it.
    // Looping and the volume of 0.45 apply to the idle sound alone.
    manager.idleSound->SetLoop(true);
    manager.idleSound->SetVolume(0.45f);
    for (std::string_view path : shoutClips) {
        // Clips that fail to load are skipped, so the list holds no null entries but may be
        // shorter than shoutClips, or even empty. Code that picks a shout should go by the list's
        // own size.
        if (std::shared_ptr<const AudioClip> clip = LoadClip(path)) manager.shouts.push_back(std::move(clip));
    }
}

// The caption strip, on a canvas of its own above every scene's and below the ad cards.
void AddCaptionManager(Scene& scene) {
    Canvas& overlay = Canvas::Create(scene, "CaptionManager");
    overlay.sortingOrder = captionSortingOrder;
    // The manager sits on the canvas rather than on the strip, so switching the strip off leaves
    // the manager's own object active.
    auto& manager = overlay.GetSceneObject().AddComponent<CaptionManager>();
    Image& strip = AddImage(overlay.GetSceneObject(), "CaptionStrip",
                            // In the top band, between the scenes' corner buttons.
                            {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .anchoredPosition = {0.0f, -120.0f},
                             .sizeDelta = {660.0f, 130.0f}},
                            UiSprite(UiSheets::frames, "text_background"), captionBackground);
    // The strip and its text let presses through to whatever lies under them.
    strip.raycastTarget = false;
    // Stretched over the strip and reduced by sizeDelta: of 660 by 130 pixels, 600 by 110 are left
    // for the words.
    Text& caption = AddText(strip.GetSceneObject(), "Caption", {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f},
                                                                .sizeDelta = {-60.0f, -20.0f}},
                            "", 44, {1.0f, 1.0f, 1.0f, 1.0f});
    caption.raycastTarget = false;
    strip.GetSceneObject().SetActive(false);
    manager.strip = &strip.GetSceneObject();
    manager.caption = &caption;
}

}  // namespace

// The functions here do not look for objects made earlier, so a second call on the same scene
// would add a second set.
void AddPersistentObjects(Scene& scene) {
    AddGlobalVariables(scene);
    AddSoundManager(scene);
    scene.CreateObject("LanguageManager").AddComponent<LanguageManager>();
    AddCaptionManager(scene);
    AddAdManager(scene);
}

}  // namespace pelmora
