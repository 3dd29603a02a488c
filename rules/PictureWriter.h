#pragma once
// Encodes a saved picture and writes its copies away from the frame, on a worker thread of its
// own: saves run one after another in the order asked, so two in a row never interleave their
// files, and a save once asked is finished even when the scene that asked is gone (the process
// waits for it on the way out). The outcome comes back on the main loop. The worker is started
// by the save that finds none running and ends when nothing is left, so it holds the rights of
// the thread that asked and costs nothing between pictures; nothing joins it.
//
//   PictureWriter::Shared().Save(request, [](const PictureSaveOutcome& outcome) { ... });

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"

namespace pelmora {

struct PictureSaveRequest {
    // Nobody changes its pixels while the save reads them.
    std::shared_ptr<const Texture> picture{};
    std::filesystem::path dataFolder{};
    std::string directoryName{};
    std::string pictureName{};
    // The host's gallery folder; empty: there is none, the private copy is all.
    std::string galleryFolder{};
    // Why the host could not name its gallery folder: the save fails after the private copy.
    std::string galleryFailure{};
};

struct PictureSaveOutcome {
    // Which copies failed and why; empty when every copy asked for was written.
    std::string failure{};
    // The paths written; empty for a copy that was not written.
    std::string privatePath{};
    std::string galleryPath{};
};

class PictureWriter {
public:
    static PictureWriter& Shared();

    PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    // Finishes every save asked for first.
    ~PictureWriter();

    // Queues the save; whenDone runs on the main loop (MainThreadQueue) once it is over.
    void Save(PictureSaveRequest request, std::function<void(const PictureSaveOutcome&)> whenDone);
    // Blocks until every queued save is written and its outcome posted.
    void WaitUntilIdle();
    // Whether every queued save is written and its outcome posted, without waiting.
    bool IsIdle() const;
    // The gallery copies this writer has written, in the order written.
    std::vector<std::string> GalleryCopies() const;

    // The save itself, on the calling thread: the PNG, the private copy, then the gallery copy,
    // each copy tried whatever became of the other.
    static PictureSaveOutcome Write(const PictureSaveRequest& request);

private:
    struct Job {
        PictureSaveRequest request;
        std::function<void(const PictureSaveOutcome&)> whenDone;
    };

    void Run();

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    std::vector<std::string> galleryCopies;
    bool isRunning = false;
};

}  // namespace pelmora
