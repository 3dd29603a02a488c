#pragma once
// Decodes images on a thread of its own into the Resources cache while a loading screen shows
// (or a salon plays), so the loads that follow find them decoded. The prefetch holds what it
// decoded, so a cache release in between keeps them; once it is gone they stay cached until the
// next release. Paths that name no image are skipped without a word: the load that needs one
// says why.
//
// Images of the list the cache holds already are taken at once, on the thread that makes the
// prefetch: a release that follows (the one after a scene load) keeps them, and which files are
// decoded again never hangs on how far the thread has got. The thread itself may be told to wait
// for Begin, so what the last scene left goes before the next scene's images arrive.
//
//   prefetch = std::make_unique<ImagePrefetch>(engine.Registry().ImagesOf("DressUp").atStart);

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"

namespace pelmora {

class ImagePrefetch {
public:
    enum class Start { Now, OnBegin };

    explicit ImagePrefetch(std::vector<std::string> imagePaths, Start start = Start::Now);
    // Skips the images not begun. A desktop waits for the one being decoded; a browser, whose
    // main loop never waits, leaves it to finish on its own.
    ~ImagePrefetch();
    ImagePrefetch(const ImagePrefetch&) = delete;
    ImagePrefetch& operator=(const ImagePrefetch&) = delete;

    // Starts the thread, once; nothing when it runs already or had nothing to decode.
    void Begin();
    // Polls: never blocks, so a page's main loop may ask every frame.
    bool IsFinished() const;
    // What it decoded or found cached; whole once IsFinished, and read only then.
    const std::vector<std::shared_ptr<Texture>>& Decoded() const;
    // Blocks until every image is decoded (Begin first when it was not called). At real time a
    // loading screen's wait has long covered the decoding; a run faster than real time waits here.
    void WaitUntilFinished();
    // Wall time spent in WaitUntilFinished by every prefetch of the process, for timing runs
    // that count it apart from the frame's own work.
    static double TotalWaitSeconds();

private:
    // Shared with the decoding thread, which is never joined (a join is a wait, even of a thread
    // that ended) and holds its share until it ends.
    struct State;
    static void DecodeAll(State& state);

    std::shared_ptr<State> state;
    bool isBegun = false;
};

}  // namespace pelmora
