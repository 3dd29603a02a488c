#pragma once
// The player's work that crosses scenes: the girl and salon picked, her outfit, the painted face
// mask, the lock statuses of the category loaded last, the items a rewarded video opened, and
// the storage permission state. Nothing here is saved; a new run starts afresh.
//
// The first GlobalVariables created becomes Instance and survives every scene load; a copy in a
// later scene stays an ordinary object of that scene and is never reached through Instance.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace pelmora {

// A locked catalogue item that a rewarded video opened for the rest of the run.
struct ItemVideoUnlock {
    std::string categoryName;
    int itemIndex = 0;

    bool operator==(const ItemVideoUnlock&) const = default;
};

class GlobalVariables : public Component {
public:
    // The live object; nullptr until the first one is created.
    static inline GlobalVariables* Instance = nullptr;
    static inline std::string applicationID;

    int skin = 0;
    // The salon picked last: its place among the salons the line offers (0 spa, 1 face paint,
    // 2 dress-up).
    int mode = 0;

    // Outfit slots: empty, or an item reference "category#texture#sprite".
    std::string hat;
    std::string earrring;
    std::string necklace;
    std::string backHair;
    std::string frontHair;
    std::string corrset;
    std::string skirt;
    std::string dress;
    std::string sock;
    std::string shoe;
    std::string bracelet;
    std::string bag;

    // 512 x 512 RGBA, rows bottom-up; empty means nothing was painted.
    std::vector<std::uint8_t> faceMask;
    // What the spa left on her face (tan, dirt, mask, pimples...), drawn over her face picture
    // under the paint; the same shape as faceMask, empty when she comes untreated.
    std::vector<std::uint8_t> spaFace;

    std::vector<int> itemsLockStatuses;
    std::optional<std::string> currentCategory;
    // The text of the lock configuration, assigned by the scene, and its file's name.
    std::optional<std::string> itemLockConfiguration;
    std::string itemLockConfigurationName = "item lock configuration";
    bool hasReportedNoLockSections = false;
    std::vector<ItemVideoUnlock> listOfItemsUnlockedByVideo;
    std::string notificationMessage;

    bool storageGranted = false;
    static constexpr const char* defaultPictureDirectoryName = "Pelmora";
    std::string pictureDirectoryName = defaultPictureDirectoryName;
    bool doingStorageRequest = false;

    void Awake() override;
    void OnDestroy() override;

    // Empties the outfit slots; the girl, the salon, the mask and the lock data stay.
    void ResetGirlSettings();
    // Replaces itemsLockStatuses with the statuses of every section whose header contains
    // `category`, in file order.
    void LoadItemsLockConfiguration(const std::string& category);
    void UnlockVideoItem(const std::string& categoryName, int itemIndex);

    // The permission exchange with the host lives in GlobalVariablesPermissions.cpp:
    // CheckForPermission asks for the current state, CheckAndRequestPermission sets
    // doingStorageRequest and asks the host to check and request, and OnPermissionStatus takes
    // the host's "GRANTED#STORAGE" / "DENIED#STORAGE" answer (a named message).
    void CheckForPermission(const std::string& permissionName);
    void CheckAndRequestPermission(const std::string& permissionName);
    void OnPermissionStatus(const std::string& message);

    // Switches the log off for the rest of the run; the text is not used.
    void DisableLog(const std::string& unused);

    PELMORA_MESSAGES(GlobalVariables, Component, {"DisableLog", &GlobalVariables::DisableLog},
                     {"OnPermissionStatus", &GlobalVariables::OnPermissionStatus})
};

// Every outfit slot of the game state, in the order the girl figure redraws them. The girl's
// outfit table (kit/DressUpStructure.h) gives each its images and its group, and the compiler
// holds it to this list.
inline constexpr std::array<std::string GlobalVariables::*, 12> outfitReferences{
    &GlobalVariables::hat,      &GlobalVariables::earrring, &GlobalVariables::necklace, &GlobalVariables::frontHair,
    &GlobalVariables::backHair, &GlobalVariables::corrset,  &GlobalVariables::skirt,    &GlobalVariables::dress,
    &GlobalVariables::sock,     &GlobalVariables::shoe,     &GlobalVariables::bracelet, &GlobalVariables::bag,
};

}  // namespace pelmora
