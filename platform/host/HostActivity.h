#pragma once
// The host's current activity: permission checks, work on the host's interface thread, and the
// share sheet. Every call may throw HostError when the host cannot be reached.

#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

// The share sheet's request, field by field as the host's intent takes it.
struct ShareIntent {
    std::string action{};
    std::string streamUri{};
    std::string text{};
    std::string subject{};
    std::string type{};
    std::string chooserTitle{};
};

class HostActivity {
public:
    virtual ~HostActivity() = default;

    // The answer arrives later through the bridge's permission status listener.
    virtual void CheckPermission(std::string_view permission) = 0;
    // May show the system prompt first; the answer arrives the same way.
    virtual void CheckAndRequestPermission(std::string_view permission) = 0;
    // The work runs on the host's interface thread; the caller does not wait for it.
    virtual void RunOnUiThread(std::function<void()> work) = 0;
    virtual void StartShareChooser(const ShareIntent& intent) = 0;
};

}  // namespace pelmora
