#pragma once
// The thin bridge to the host's utility class: the gallery folder, the gallery refresh and the
// share sheet. Without a host (any platform but the phone) every operation does nothing and the
// gallery folder is the empty text.

#include <string>

namespace pelmora {

class Share {
public:
    // The host's gallery folder, ending with a separator, or empty. A failed host call is
    // logged and thrown on (HostError), so a save that needed the folder fails.
    static std::string ReturnGalleryFolder();
    // Asks the host to index the file, on its interface thread; nobody waits for it. Failures
    // are logged only.
    static void RefreshGalleryFolder(const std::string& path);
    // Opens the host's share sheet for a PNG file; failures are logged only.
    static void ShareScreenshot(const std::string& destination);
};

}  // namespace pelmora
