#pragma once
// The host's utility object: names the gallery folder and tells the gallery about new files.
// Every call may throw HostError, also when no context was set first.

#include "platform/host/HostActivity.h"

#include <string>
#include <string_view>

namespace pelmora {

class HostUtilities {
public:
    virtual ~HostUtilities() = default;

    virtual void SetContext(HostActivity& activity) = 0;
    // The gallery folder, ending with a path separator, or empty when there is none.
    virtual std::string ReturnGalleryFolder() = 0;
    // Host interface thread only (through HostActivity::RunOnUiThread).
    virtual void RefreshGallery(std::string_view path) = 0;
};

}  // namespace pelmora
