#pragma once
// The host in a browser: the desktop's host over the page's in-memory files, where a picture
// that reached the gallery folder is then handed to the browser as a download of the PNG.

#ifdef __EMSCRIPTEN__

#include "platform/host/DesktopHostBridge.h"

namespace pelmora {

class WebHostBridge : public DesktopHostBridge {
public:
    WebHostBridge();
    std::unique_ptr<HostUtilities> CreateInstance(std::string_view className) override;

private:
    class Utilities;
};

}  // namespace pelmora

#endif
