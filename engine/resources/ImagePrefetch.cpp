#include "engine/resources/ImagePrefetch.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/core/DetachedThread.h"
#include "engine/core/Portability.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

std::atomic<double> totalWait{0.0};

}  // namespace

struct ImagePrefetch::State {
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<Texture>> decoded;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> finished{false};
    std::mutex mutex;
    std::condition_variable changed;
};

ImagePrefetch::ImagePrefetch(std::vector<std::string> imagePaths, Start start) : state(std::make_shared<State>()) {
    for (std::string& path : imagePaths) {
        if (std::shared_ptr<Texture> cached = Resources::CachedTexture(path)) {
            state->decoded.push_back(std::move(cached));
        } else {
            state->paths.push_back(std::move(path));
        }
    }
    if (state->paths.empty()) {
        state->finished.store(true);
    } else if (start == Start::Now) {
        Begin();
    }
}

ImagePrefetch::~ImagePrefetch() {
    state->stopRequested.store(true);
    if constexpr (portable::mainLoopMayBlock) {
        if (isBegun) WaitUntilFinished();
    }
}

void ImagePrefetch::Begin() {
    if (state->finished.load() || isBegun) return;
    isBegun = true;
    StartDetachedThread([shared = state] { DecodeAll(*shared); });
}

bool ImagePrefetch::IsFinished() const { return state->finished.load(); }

const std::vector<std::shared_ptr<Texture>>& ImagePrefetch::Decoded() const { return state->decoded; }

void ImagePrefetch::WaitUntilFinished() {
    Begin();
    if (IsFinished()) return;
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [this] { return IsFinished(); });
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totalWait.store(totalWait.load() + waited);
}

double ImagePrefetch::TotalWaitSeconds() { return totalWait.load(); }

void ImagePrefetch::DecodeAll(State& state) {
    for (const std::string& path : state.paths) {
        if (state.stopRequested.load()) break;
        // A missing image is left to the load that needs it to report.
        if (!Resources::HasImage(path)) continue;
        if (std::shared_ptr<Texture> texture = Resources::LoadTexture(path)) state.decoded.push_back(std::move(texture));
    }
    // Images that are not PNG decode through SDL, which keeps per-thread state only this frees
    // on a thread it did not start.
    SDL_TLSCleanup();
    {
        const std::lock_guard lock(state.mutex);
        state.finished.store(true);
    }
    state.changed.notify_all();
}

}  // namespace pelmora
