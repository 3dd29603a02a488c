#pragma once
// The first scene has no loading screen before it: its images decode on several threads from
// the moment the game knows which scene comes first, beside the start of the window and the
// mixer, and the scene's build waits only for what is still decoding.
//
//   FirstScenePrefetch firstImages(engine.Registry().ImagesOf(firstScene).atStart);
//   ...                                   // open the window, install the layers
//   firstImages.HandTo(engine);
//   engine.LoadScene(firstScene);

#include <memory>
#include <string>
#include <vector>

namespace pelmora {

class Engine;
class ImagePrefetch;

class FirstScenePrefetch {
public:
    static constexpr std::size_t threadCount = 4;

    // The largest files are shared out first, each to the thread with the least bytes so far.
    explicit FirstScenePrefetch(const std::vector<std::string>& imagePaths);
    ~FirstScenePrefetch();
    FirstScenePrefetch(const FirstScenePrefetch&) = delete;
    FirstScenePrefetch& operator=(const FirstScenePrefetch&) = delete;

    // Whether every image is decoded, so that HandTo would not wait.
    bool IsFinished() const;
    // Waits for every image, then gives the decoded images to the scene the engine loads next,
    // which keeps them while it lives.
    void HandTo(Engine& engine);

private:
    std::vector<std::shared_ptr<ImagePrefetch>> prefetches;
};

}  // namespace pelmora
