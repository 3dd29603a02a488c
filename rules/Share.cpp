#include "rules/Share.h"

#include <memory>

#include "engine/text/StringTable.h"
#include "platform/host/HostError.h"
#include "rules/DeviceServices.h"

namespace pelmora {
namespace {

// A utility object bound to the current activity, as every utility call needs.
std::shared_ptr<HostUtilities> ConnectedUtilities(HostBridge& host, HostActivity& activity) {
    std::shared_ptr<HostUtilities> utilities = host.CreateInstance(HostBridge::utilitiesClassName);
    utilities->SetContext(activity);
    return utilities;
}

}  // namespace

std::string Share::ReturnGalleryFolder() {
    HostBridge* host = DeviceServices::CurrentHost();
    if (!host) return {};
    try {
        return ConnectedUtilities(*host, host->CurrentActivity())->ReturnGalleryFolder();
    } catch (const HostError& error) {
        DeviceServices::ReportHostFailure(error);
        throw;
    }
}

void Share::RefreshGalleryFolder(const std::string& path) {
    HostBridge* host = DeviceServices::CurrentHost();
    if (!host) return;
    try {
        HostActivity& activity = host->CurrentActivity();
        std::shared_ptr<HostUtilities> utilities = ConnectedUtilities(*host, activity);
        activity.RunOnUiThread([utilities, path] {
            try {
                utilities->RefreshGallery(path);
            } catch (const HostError& error) {
                DeviceServices::ReportHostFailure(error);
            }
        });
    } catch (const HostError& error) {
        DeviceServices::ReportHostFailure(error);
    }
}

void Share::ShareScreenshot(const std::string& destination) {
    HostBridge* host = DeviceServices::CurrentHost();
    if (!host) return;
    try {
        host->CurrentActivity().StartShareChooser(ShareIntent{.action = "android.intent.action.SEND",
                                                              .streamUri = "file://" + destination,
                                                              .text = StringTable::Get("final.share.text"),
                                                              .subject = "TOVALINE",
                                                              .type = "image/png",
                                                              .chooserTitle = StringTable::Get("final.share.chooser")});
    } catch (const HostError& error) {
        DeviceServices::ReportHostFailure(error);
    }
}

}  // namespace pelmora
