#include "bench/window/FrameLog.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

GlCounts operator-(const GlCounts& after, const GlCounts& before) {
    return {.draws = after.draws - before.draws,
            .quads = after.quads - before.quads,
            .filledPixels = after.filledPixels - before.filledPixels,
            .textureBinds = after.textureBinds - before.textureBinds,
            .texturesPerSwap = after.texturesPerSwap - before.texturesPerSwap,
            .uploads = after.uploads - before.uploads,
            .uploadedBytes = after.uploadedBytes - before.uploadedBytes,
            .framebufferBinds = after.framebufferBinds - before.framebufferBinds,
            .readBytes = after.readBytes - before.readBytes,
            .swaps = after.swaps - before.swaps};
}

double MegabytesOf(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

Spread SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::sort(milliseconds.begin(), milliseconds.end());
    double total = 0.0;
    for (double time : milliseconds) total += time;
    // The nearest rank: the time that 99 % of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(milliseconds.size())));
    return {.mean = total / static_cast<double>(milliseconds.size()),
            .p99 = milliseconds[std::max<std::size_t>(rank, 1) - 1],
            .worst = milliseconds.back()};
}

std::size_t FrameLog::SceneIndex(const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    names.push_back(name);
    return names.size() - 1;
}

std::vector<FrameSummary> FrameLog::Summaries() const {
    std::vector<FrameSummary> summaries;
    for (std::size_t scene = 0; scene < names.size(); ++scene) {
        FrameSummary summary{.name = names[scene]};
        std::vector<double> times;
        double draws = 0.0;
        double textures = 0.0;
        double binds = 0.0;
        double framebuffers = 0.0;
        double sprites = 0.0;
        double filled = 0.0;
        std::uint64_t uploaded = 0;
        std::uint64_t read = 0;
        for (const FrameRecord& frame : frames) {
            if (frame.scene != scene) continue;
            times.push_back(frame.milliseconds);
            if (frame.isFirstOfVisit) {
                ++summary.visits;
                summary.firstMilliseconds = std::max(summary.firstMilliseconds, frame.milliseconds);
            } else {
                summary.worstLaterMilliseconds = std::max(summary.worstLaterMilliseconds, frame.milliseconds);
            }
            summary.worstBuildMilliseconds = std::max(summary.worstBuildMilliseconds, frame.buildMilliseconds);
            const GlCounts& calls = frame.calls;
            draws += static_cast<double>(calls.draws);
            summary.mostDraws = std::max(summary.mostDraws, calls.draws);
            textures += static_cast<double>(calls.texturesPerSwap);
            summary.mostDrawsOverTextures =
                std::max(summary.mostDrawsOverTextures, static_cast<std::int64_t>(calls.draws) -
                                                            static_cast<std::int64_t>(calls.texturesPerSwap) - 1);
            binds += static_cast<double>(calls.textureBinds);
            framebuffers += static_cast<double>(calls.framebufferBinds);
            sprites += static_cast<double>(calls.quads);
            filled += calls.filledPixels;
            uploaded += calls.uploadedBytes;
            if (MegabytesOf(calls.uploadedBytes) > summary.largestUploadMegabytes) {
                summary.largestUploadMegabytes = MegabytesOf(calls.uploadedBytes);
                summary.largestUploadTextures = calls.uploads;
            }
            if (frame.milliseconds > 33.0) ++summary.framesOver33Milliseconds;
            read += calls.readBytes;
            summary.peakResidentMegabytes = std::max(summary.peakResidentMegabytes, frame.residentMegabytes);
        }
        summary.frames = static_cast<int>(times.size());
        if (summary.frames == 0) continue;
        const double count = static_cast<double>(summary.frames);
        const Spread spread = SpreadOf(times);
        summary.meanMilliseconds = spread.mean;
        summary.p99Milliseconds = spread.p99;
        summary.worstMilliseconds = spread.worst;
        summary.meanDraws = draws / count;
        summary.meanTextures = textures / count;
        summary.meanTextureBinds = binds / count;
        summary.meanFramebufferBinds = framebuffers / count;
        summary.meanSprites = sprites / count;
        summary.meanFilledPixels = filled / count;
        summary.uploadedMegabytes = MegabytesOf(uploaded);
        summary.readMegabytes = MegabytesOf(read);
        summaries.push_back(summary);
    }
    return summaries;
}

}  // namespace pelmora
