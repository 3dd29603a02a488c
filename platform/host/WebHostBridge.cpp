#include "platform/host/WebHostBridge.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

// EM_ASM's JavaScript names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

#include <string>
#include <utility>

namespace pelmora {

class WebHostBridge::Utilities : public HostUtilities {
public:
    explicit Utilities(std::unique_ptr<HostUtilities> desktopUtilities) : desktop(std::move(desktopUtilities)) {}

    void SetContext(HostActivity& activity) override { desktop->SetContext(activity); }
    std::string ReturnGalleryFolder() override { return desktop->ReturnGalleryFolder(); }

    void RefreshGallery(std::string_view path) override {
        desktop->RefreshGallery(path);
        if (path.empty()) return;
        // The page's files are reached from the page's own thread; the path is copied for it.
        const std::string file(path);
        MAIN_THREAD_EM_ASM({ if (Module.offerPicture) Module.offerPicture(UTF8ToString($0)); }, file.c_str());
    }

private:
    std::unique_ptr<HostUtilities> desktop;
};

// The page's home folder: its gallery is the in-memory Pictures folder under it.
WebHostBridge::WebHostBridge() : DesktopHostBridge(DesktopHostSettings{.home = "/home/web_user"}) {}

std::unique_ptr<HostUtilities> WebHostBridge::CreateInstance(std::string_view className) {
    return std::make_unique<Utilities>(DesktopHostBridge::CreateInstance(className));
}

}  // namespace pelmora

#endif
