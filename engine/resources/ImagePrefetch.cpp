#include "engine/resources/ImagePrefetch.h"

#include <SDL.h>

#include <chrono>

#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

std::atomic<double> totalWait{0.0};

}  // namespace

ImagePrefetch::ImagePrefetch(std::vector<std::string> imagePaths, Start start) {
    for (std::string& path : imagePaths) {
        if (std::shared_ptr<Texture> cached = Resources::CachedTexture(path)) {
            decoded.push_back(std::move(cached));
        } else {
            paths.push_back(std::move(path));
        }
    }
    if (paths.empty()) {
        finished.store(true);
    } else if (start == Start::Now) {
        Begin();
    }
}

ImagePrefetch::~ImagePrefetch() {
    stopRequested.store(true);
    if (worker.joinable()) worker.join();
}

void ImagePrefetch::Begin() {
    if (finished.load() || worker.joinable()) return;
    worker = std::thread([this] { DecodeAll(); });
}

void ImagePrefetch::WaitUntilFinished() {
    Begin();
    if (!worker.joinable()) return;
    const auto start = std::chrono::steady_clock::now();
    worker.join();
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totalWait.store(totalWait.load() + waited);
}

double ImagePrefetch::TotalWaitSeconds() { return totalWait.load(); }

void ImagePrefetch::DecodeAll() {
    for (const std::string& path : paths) {
        if (stopRequested.load()) break;
        // A missing image is left to the load that needs it to report.
        if (!Resources::HasImage(path)) continue;
        if (std::shared_ptr<Texture> texture = Resources::LoadTexture(path)) decoded.push_back(std::move(texture));
    }
    // Images that are not PNG decode through SDL, which keeps per-thread state only this frees
    // on a thread it did not start.
    SDL_TLSCleanup();
    finished.store(true);
}

}  // namespace pelmora
