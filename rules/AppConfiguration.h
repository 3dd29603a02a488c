#pragma once
// Values the app is configured with rather than given by a scene: the package identifier, the
// reminder sentence, and the object the host addresses its named messages to.

#include <string_view>

namespace pelmora {

struct AppConfiguration {
    static constexpr std::string_view applicationID = "com.vornique.pelmora";
    static constexpr std::string_view notificationMessage = "Your girls are waiting for a new makeover!";
    // The host sends "OnPermissionStatus" to the object that carries GlobalVariables.
    static constexpr std::string_view hostMessageTarget = "GlobalVariables";
    // The lock configuration both item salons read.
    static constexpr std::string_view itemLockConfigurationPath = "Catalogue/itemLockConfiguration";
};

}  // namespace pelmora
