#pragma once
// The line of scenes the player walks, said once: home, the selection screen, the three salons
// in the order they are played, the final screen. Each row says where its forward and back
// steps lead, what the back key does there, where its controller sits (rewards and the native
// ad's going reach it there), and whether the girl shows her outfit. The back key, the ad
// manager, the native-ad removal, the girl figure, the menus, the selection screen, the scene
// list and the autoplay read it; nothing else names these scenes.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/ui/UiKit.h"

namespace pelmora {

namespace sceneNames {
inline constexpr std::string_view home = "HomeScreen";
inline constexpr std::string_view select = "SelectMenu";
inline constexpr std::string_view spa = "SpaSalon";
inline constexpr std::string_view facePaint = "FacePaintSalon";
inline constexpr std::string_view dressUp = "DressUp";
inline constexpr std::string_view finalScreen = "FinalScreen";
}  // namespace sceneNames

enum class BackKeyAction {
    // Quits the game, once a reopened agreement panel is put away.
    QuitGame,
    // Home through the screen's own menu script.
    MenuHome,
    // The salon puts away the list or panel it shows; with none shown, the previous scene.
    PreviousScene,
    // Straight home.
    Home,
};

// A salon's answer when native ads go: a message to one of its objects, and perhaps a strip
// lifted to the top edge where the ad sat.
struct NativeAdsGone {
    std::string_view object;
    std::string_view message;
    std::string_view stripToLift = {};
};

// How the selection screen offers a salon: its badge (a sprite of `sheet`), its title's string
// key and the voice line that names it.
struct SalonOffer {
    std::string_view badge;
    std::string_view sheet = UiSheets::salons;
    std::string_view titleKey;
    std::string_view voice;
};

struct SalonScene {
    std::string_view name;
    // Where the scene's forward control leads, and where a step back leads; empty for none.
    std::string_view next;
    std::string_view previous;
    BackKeyAction backKey;
    // The object the scene's controller sits on: a rewarded video's reward goes to it.
    std::string_view controllerObject = {};
    bool receivesRewards = false;
    std::optional<NativeAdsGone> nativeAdsGone = std::nullopt;
    // The girl wears her whole outfit here, not only her skin and face.
    bool showsOutfit = false;
    std::optional<SalonOffer> offer = std::nullopt;
};

namespace salonLine {

inline constexpr SalonScene home{.name = sceneNames::home, .next = sceneNames::select, .previous = {},
                                 .backKey = BackKeyAction::QuitGame};
inline constexpr SalonScene select{.name = sceneNames::select, .next = {}, .previous = sceneNames::home,
                                   .backKey = BackKeyAction::MenuHome};
inline constexpr SalonScene spa{
    .name = sceneNames::spa,
    .next = sceneNames::facePaint,
    .previous = sceneNames::select,
    .backKey = BackKeyAction::PreviousScene,
    .nativeAdsGone = NativeAdsGone{.object = "Canvas/InterfaceHolder/ContainerHolder",
                                   .message = "OnRemoveAdsContainerLayout",
                                   .stripToLift = "Canvas/InterfaceHolder/MenuHolder"},
    .offer = SalonOffer{.badge = "salon_spa", .titleKey = "select.salon.spa", .voice = "beauty"},
};
inline constexpr SalonScene facePaint{
    .name = sceneNames::facePaint,
    .next = sceneNames::dressUp,
    .previous = sceneNames::spa,
    .backKey = BackKeyAction::PreviousScene,
    .controllerObject = "FacePaintSalon",
    .receivesRewards = true,
    .nativeAdsGone = NativeAdsGone{.object = "FacePaintSalon", .message = "ChangeAnchor"},
    .offer = SalonOffer{.badge = "salon_face_paint", .titleKey = "select.salon.facePaint", .voice = "paint"},
};
inline constexpr SalonScene dressUp{
    .name = sceneNames::dressUp,
    .next = sceneNames::finalScreen,
    .previous = sceneNames::facePaint,
    .backKey = BackKeyAction::PreviousScene,
    .controllerObject = "DressUpSalonController",
    .receivesRewards = true,
    .nativeAdsGone = NativeAdsGone{.object = "DressUpSalonController", .message = "ChangeAnchor"},
    .showsOutfit = true,
    .offer = SalonOffer{.badge = "salon_dress_up", .titleKey = "select.salon.dressUp", .voice = "dress"},
};
inline constexpr SalonScene finalScreen{.name = sceneNames::finalScreen, .next = sceneNames::home,
                                        .previous = sceneNames::dressUp, .backKey = BackKeyAction::Home,
                                        .showsOutfit = true};

// In the order the player meets them.
inline constexpr std::array<SalonScene, 6> scenes{home, select, spa, facePaint, dressUp, finalScreen};

// The row of a scene; nullptr for a scene off the line (the loading scenes, the splash).
const SalonScene* Find(std::string_view sceneName);
// The salons the selection screen offers, in its order; a salon's place there is the game
// state's `mode`.
std::span<const SalonScene* const> Offered();
// The offered salon at that place; nullptr outside them.
const SalonScene* OfferedAt(int index);
// The place of an offered salon; none for a scene the selection screen does not offer.
std::optional<int> OfferedIndexOf(std::string_view sceneName);

}  // namespace salonLine

}  // namespace pelmora
