#include "bench/window/WindowTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace pelmora::WindowTables {
namespace {

std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// "a / b" as a ratio, or a dash when there is nothing to compare against.
std::string Ratio(double value, double floor) { return floor > 0.0 ? Fixed(value / floor, 2) : "-"; }

const FloorFigures* FloorOf(const WindowRun& run, const std::string& scene) {
    const auto found = run.floor.scenes.find(scene);
    return found != run.floor.scenes.end() ? &found->second : nullptr;
}

std::string Verdict(bool isMet) { return isMet ? "met" : "missed"; }

// The scene whose figure is largest, and the figure.
template <class Figure>
std::pair<std::string, double> Largest(const std::vector<FrameSummary>& scenes, Figure&& figure) {
    std::pair<std::string, double> largest{"-", 0.0};
    for (const FrameSummary& scene : scenes) {
        const double value = figure(scene);
        if (largest.first == "-" || value > largest.second) largest = {scene.name, value};
    }
    return largest;
}

}  // namespace

std::string Markdown(const WindowRun& run) {
    std::ostringstream out;
    constexpr double screenPixels = 1080.0 * 1920.0;
    out << "### GL calls a frame, per scene (means; the most in one frame in brackets)\n\n"
        << "| Scene | Visits | Frames | Draws | Textures drawn from | Draws over textures + 1 (most) | Texture binds | "
           "Framebuffer binds | Sprites | Pixels filled (screens) | Uploaded MB (all) | Largest frame upload MB (textures) | Read back MB |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const FrameSummary& scene : run.scenes) {
        out << "| " << scene.name << " | " << scene.visits << " | " << scene.frames << " | " << Fixed(scene.meanDraws, 1)
            << " (" << scene.mostDraws << ") | " << Fixed(scene.meanTextures, 1) << " | " << scene.mostDrawsOverTextures
            << " | " << Fixed(scene.meanTextureBinds, 1) << " | " << Fixed(scene.meanFramebufferBinds, 1) << " | "
            << Fixed(scene.meanSprites, 1) << " | " << Fixed(scene.meanFilledPixels / screenPixels, 2) << " | "
            << Fixed(scene.uploadedMegabytes, 1) << " | " << Fixed(scene.largestUploadMegabytes, 1) << " (" << scene.largestUploadTextures << ") | "
            << Fixed(scene.readMegabytes, 1) << " |\n";
    }

    out << "\n### Frame time and memory, per scene, and against the floor (x floor)\n\n"
        << "| Scene | Mean ms | x floor | p99 ms | x floor | Worst ms | x floor | First frame ms (slowest visit) | "
           "First / mean | Worst later / mean | Frames over 33 ms | Scene build ms (in the frame before) | Peak resident MB | x floor |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const FrameSummary& scene : run.scenes) {
        const FloorFigures* floor = FloorOf(run, scene.name);
        const auto against = [floor](double value, double FloorFigures::*field) {
            return floor != nullptr ? Ratio(value, floor->*field) : std::string("-");
        };
        out << "| " << scene.name << " | " << Fixed(scene.meanMilliseconds, 1) << " | "
            << against(scene.meanMilliseconds, &FloorFigures::meanMilliseconds) << " | " << Fixed(scene.p99Milliseconds, 1)
            << " | " << against(scene.p99Milliseconds, &FloorFigures::p99Milliseconds) << " | "
            << Fixed(scene.worstMilliseconds, 1) << " | "
            << against(scene.worstMilliseconds, &FloorFigures::worstMilliseconds) << " | "
            << Fixed(scene.firstMilliseconds, 1) << " | " << Ratio(scene.firstMilliseconds, scene.meanMilliseconds) << " | "
            << Ratio(scene.worstLaterMilliseconds, scene.meanMilliseconds) << " | " << scene.framesOver33Milliseconds << " | "
            << Fixed(scene.worstBuildMilliseconds, 1)
            << " | " << Fixed(scene.peakResidentMegabytes, 0) << " | "
            << Ratio(scene.peakResidentMegabytes, run.floor.peakResidentMegabytes) << " |\n";
    }

    out << "\n### The floor: the same sprites a frame from one texture, one geometry call\n\n"
        << "| Scene | Sprites | Pixels (screens) | Mean ms | p99 ms | Worst ms | First frame ms | Draws | Texture binds |\n"
        << "|---|---|---|---|---|---|---|---|---|\n";
    double floorWeighted = 0.0;
    double gameTotal = 0.0;
    int framesCompared = 0;
    for (const FrameSummary& scene : run.scenes) {
        const FloorFigures* floor = FloorOf(run, scene.name);
        if (floor == nullptr) continue;
        floorWeighted += floor->meanMilliseconds * scene.frames;
        gameTotal += scene.meanMilliseconds * scene.frames;
        framesCompared += scene.frames;
        out << "| " << scene.name << " | " << std::max(1L, std::lround(scene.meanSprites)) << " | "
            << Fixed(scene.meanFilledPixels / screenPixels, 2) << " | " << Fixed(floor->meanMilliseconds, 1) << " | "
            << Fixed(floor->p99Milliseconds, 1) << " | " << Fixed(floor->worstMilliseconds, 1) << " | "
            << Fixed(floor->firstMilliseconds, 1) << " | " << Fixed(floor->meanDraws, 1) << " | "
            << Fixed(floor->meanTextureBinds, 1) << " |\n";
    }
    const double gameMean = framesCompared > 0 ? gameTotal / framesCompared : 0.0;
    const double floorMean = framesCompared > 0 ? floorWeighted / framesCompared : 0.0;

    const auto overTextures = Largest(run.scenes, [](const FrameSummary& scene) {
        return static_cast<double>(scene.mostDrawsOverTextures);
    });
    const auto later = Largest(run.scenes, [](const FrameSummary& scene) {
        return scene.meanMilliseconds > 0.0 ? scene.worstLaterMilliseconds / scene.meanMilliseconds : 0.0;
    });
    const auto first = Largest(run.scenes, [](const FrameSummary& scene) {
        return scene.meanMilliseconds > 0.0 ? scene.firstMilliseconds / scene.meanMilliseconds : 0.0;
    });
    const auto upload = Largest(run.scenes, [](const FrameSummary& scene) { return scene.largestUploadMegabytes; });
    out << "\n### Goals\n\n"
        << "| Goal | Figure | |\n|---|---|---|\n"
        << "| Draws a frame <= textures drawn from + 1 for text, every frame | most over: " << Fixed(overTextures.second, 0)
        << " (" << overTextures.first << ") | " << Verdict(overTextures.second <= 0.0) << " |\n"
        << "| Mean frame <= 1.3 x the floor's (weighted by frames) | " << Fixed(gameMean, 1) << " ms / "
        << Fixed(floorMean, 1) << " ms = " << Ratio(gameMean, floorMean) << " | "
        << Verdict(floorMean > 0.0 && gameMean <= 1.3 * floorMean) << " |\n"
        << "| No frame after a scene's first over 3 x its scene's mean | " << Fixed(later.second, 2) << " x ("
        << later.first << ") | " << Verdict(later.second <= 3.0) << " |\n"
        << "| No frame uploads more than 4 MB | " << Fixed(upload.second, 1) << " MB (" << upload.first << ") | "
        << Verdict(upload.second <= 4.0) << " |\n"
        << "| First frame of every scene <= 2 x its mean | " << Fixed(first.second, 2) << " x (" << first.first << ") | "
        << Verdict(first.second <= 2.0) << " |\n"
        << "| Peak resident memory <= 200 MB | " << Fixed(run.peakResidentMegabytes, 0) << " MB (floor process "
        << Fixed(run.floor.peakResidentMegabytes, 0) << " MB, x" << Ratio(run.peakResidentMegabytes, run.floor.peakResidentMegabytes)
        << ") | " << Verdict(run.peakResidentMegabytes <= 200.0) << " |\n";

    int over33 = 0;
    for (const FrameSummary& scene : run.scenes) over33 += scene.framesOver33Milliseconds;
    out << "\nRun: " << run.frames << " frames (" << over33 << " over 33 ms) in " << Fixed(run.playSeconds, 1) << " s wall, " << Fixed(run.gameSeconds, 1)
        << " s of game time; played through: " << (run.isPlayedThrough ? "yes" : "no") << ", caught failures "
        << run.caughtFailures << "; GL: " << (run.floor.glRenderer.empty() ? "unknown" : run.floor.glRenderer) << ".\n";
    out << "\nThe autoplay's own lines:\n\n```\n" << run.sceneLines << "```\n";
    return out.str();
}

}  // namespace pelmora::WindowTables
