#include "engine/resources/FirstScenePrefetch.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

// A path with no file counts as 0 bytes, so it sorts to the end yet still reaches a worker.
std::uintmax_t FileBytes(const std::string& path) {
    const std::optional<std::filesystem::path> file = Resources::ResolveFile(path, ResourceKind::Image);
    std::error_code ignored;
    return file ? std::filesystem::file_size(*file, ignored) : 0;
}

}  // namespace

FirstScenePrefetch::FirstScenePrefetch(const std::vector<std::string>& imagePaths) {
    std::vector<std::pair<std::uintmax_t, std::string>> bySize;
    for (const std::string& path : imagePaths) bySize.emplace_back(FileBytes(path), path);
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<std::string>> shares(threadCount);
    std::vector<std::uintmax_t> load(threadCount, 0);
    for (auto& [bytes, path] : bySize) {
        // Sizes 9, 7, 6, 5, 4 load the threads with 9, 7, 6, 5, and the 4 joins the 5.
        const auto lightest = static_cast<std::size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += bytes;
        shares[lightest].push_back(std::move(path));
    }
    for (std::vector<std::string>& share : shares) {
        if (!share.empty()) prefetches.push_back(std::make_shared<ImagePrefetch>(std::move(share)));
    }
}

FirstScenePrefetch::~FirstScenePrefetch() = default;

bool FirstScenePrefetch::IsFinished() const {
    return std::all_of(prefetches.begin(), prefetches.end(), [](const auto& prefetch) { return prefetch->IsFinished(); });
}

void FirstScenePrefetch::HandTo(Engine& engine) {
    for (const std::shared_ptr<ImagePrefetch>& prefetch : prefetches) {
        prefetch->WaitUntilFinished();
        engine.HoldForNextScene(prefetch);
    }
}

}  // namespace pelmora
