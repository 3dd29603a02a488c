#include "rules/PictureWriter.h"

#include <exception>

#include "engine/core/DetachedThread.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/png/Png.h"
#include "rules/PictureFiles.h"

namespace pelmora {

PictureWriter& PictureWriter::Shared() {
    static PictureWriter writer;
    return writer;
}

PictureWriter::PictureWriter() {
    // Made first, so it outlives the writer, whose last outcomes it takes.
    MainThreadQueue::Shared();
}

PictureWriter::~PictureWriter() { WaitUntilIdle(); }

void PictureWriter::Save(PictureSaveRequest request, std::function<void(const PictureSaveOutcome&)> whenDone) {
    const std::lock_guard lock(mutex);
    jobs.push_back({std::move(request), std::move(whenDone)});
    if (isRunning) return;
    isRunning = true;
    // Never joined: once it has said it is done it touches nothing of the writer.
    StartDetachedThread([this] { Run(); });
}

bool PictureWriter::IsIdle() const {
    const std::lock_guard lock(mutex);
    return jobs.empty() && !isRunning;
}

void PictureWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !isRunning; });
}

std::vector<std::string> PictureWriter::GalleryCopies() const {
    const std::lock_guard lock(mutex);
    return galleryCopies;
}

void PictureWriter::Run() {
    std::unique_lock lock(mutex);
    while (!jobs.empty()) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        const PictureSaveOutcome outcome = Write(job.request);
        MainThreadQueue::Shared().Post([whenDone = std::move(job.whenDone), outcome] { whenDone(outcome); });
        // The picture's pixels go here, off the main loop, unless the dialog still shows them.
        job = {};
        lock.lock();
        if (!outcome.galleryPath.empty()) galleryCopies.push_back(outcome.galleryPath);
    }
    isRunning = false;
    changed.notify_all();
}

PictureSaveOutcome PictureWriter::Write(const PictureSaveRequest& request) {
    if (!request.picture || request.picture->Width() == 0 || request.picture->Height() == 0) {
        return {.failure = "there is no picture to save"};
    }
    std::vector<std::uint8_t> png;
    try {
        png = EncodePng(*request.picture, PngSettings{.channels = PngChannels::Rgb});
    } catch (const std::exception& error) {
        return {.failure = std::string("the picture could not be encoded: ") + error.what()};
    }
    // Each copy is tried on its own: a full data folder must not keep the picture from the gallery.
    PictureSaveOutcome outcome;
    const auto addFailure = [&outcome](std::string_view copy, std::string_view why) {
        outcome.failure += (outcome.failure.empty() ? "" : "; ") + std::string(copy) + " failed: " + std::string(why);
    };
    const auto attempt = [&addFailure](std::string_view copy, const auto& write) {
        try {
            return write();
        } catch (const std::exception& error) {
            addFailure(copy, error.what());
            return std::string();
        }
    };
    outcome.privatePath = attempt("the private copy", [&] {
        return PictureFiles::WritePrivateCopy(request.dataFolder, request.directoryName, request.pictureName, png);
    });
    if (!request.galleryFailure.empty()) {
        addFailure("the gallery copy", request.galleryFailure);
    } else if (!request.galleryFolder.empty()) {
        outcome.galleryPath = attempt("the gallery copy", [&] {
            return PictureFiles::WriteGalleryCopy(request.galleryFolder, request.directoryName, request.pictureName, png);
        });
    }
    return outcome;
}

}  // namespace pelmora
