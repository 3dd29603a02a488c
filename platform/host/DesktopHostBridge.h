#pragma once
// The host on a desktop: storage needs no permission, the gallery is the user's pictures folder,
// and a worker thread plays the host's interface thread.

#include "platform/host/HostBridge.h"
#include "platform/host/HostUiThread.h"

#include <memory>
#include <string>

namespace pelmora {

struct DesktopHostSettings {
    std::string home{};
    std::string configHome{};  // empty: home/.config

    // $HOME and $XDG_CONFIG_HOME of this process.
    static DesktopHostSettings FromEnvironment();
};

class DesktopHostBridge : public HostBridge {
public:
    explicit DesktopHostBridge(DesktopHostSettings settings = DesktopHostSettings::FromEnvironment(),
                               MainThreadQueue& queue = MainThreadQueue::Shared());
    ~DesktopHostBridge() override;

    HostActivity& CurrentActivity() override;
    std::unique_ptr<HostUtilities> CreateInstance(std::string_view className) override;

    // Blocks until work already handed to the interface thread has run (shutdown, tests).
    void WaitForUiThread();

private:
    class Activity;
    class Utilities;

    DesktopHostSettings settings;
    HostUiThread uiThread;
    std::unique_ptr<Activity> activity;
};

}  // namespace pelmora
