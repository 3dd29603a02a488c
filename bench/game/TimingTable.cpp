#include "bench/game/TimingTable.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <thread>

namespace pelmora {
namespace {

std::string Number(double value, const char* format = "%.2f") {
    if (value < 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Verdict(bool met) { return met ? "met" : "**not met**"; }

}  // namespace

void TimingTable::NoteSoak(const FrameTimer& timer) {
    if (peakAfterCheckpoint >= 0.0) return;
    for (const SceneFigures& scene : timer.Scenes()) {
        // The first game's visit, then one per loop: the next loop's start ends loop 20.
        if (scene.name == "SpaSalon" && scene.visits >= soakCheckpointLoop + 2) peakAfterCheckpoint = FrameTimer::PeakMegabytes();
    }
}

std::string TimingTable::Markdown(const std::vector<SceneFigures>& scenes, const std::string& autoplayLines) const {
    std::ostringstream out;
    out << "# Timing run\n\n"
        << "Written by `bench_game --out bench/TIMING.md` (release build, " << std::thread::hardware_concurrency()
        << " cores): the whole headless autoplay on the simulated clock, from a fresh data folder. Game logic is "
           "every tap routed to its button, Start and Update, delayed calls, sequences, animation and sound of a "
           "frame; draws are the fastest of "
        << DrawProbe::repetitions << " of one full 1080 x 1920 frame, " << DrawProbe::probeFrame
        << " frames into the scene's first visit. The floor sends the same frame's images, raw images, world "
           "sprites and shown text (its cached glyph textures) straight to SDL_RenderCopy on the same software "
           "renderer (particles left out). The loading screen decodes the next scene's images on another thread; "
           "when the simulated clock outruns that, the screen's last frame waits for it: that wait is its own column, "
           "not logic.\n\n";
    out << "| Scene | Visits | Frames | Start, worst (ms) | Prefetch wait, worst (ms) | Logic mean (ms) | Logic worst (ms) | Software draw (ms) | "
           "GL draw (ms) | SDL floor (ms) | Sprites | Draw / floor | Peak memory (MB) |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    bool logicMet = true;
    bool startsMet = true;
    bool drawMet = true;
    for (const SceneFigures& scene : scenes) {
        const double mean = scene.frames > 0 ? scene.logicTotalMilliseconds / scene.frames : 0.0;
        const double ratio = scene.floorDrawMilliseconds > 0.0 && scene.softwareDrawMilliseconds >= 0.0
                                 ? scene.softwareDrawMilliseconds / scene.floorDrawMilliseconds
                                 : -1.0;
        logicMet = logicMet && mean < 0.5 && scene.logicWorstMilliseconds < 2.0;
        startsMet = startsMet && scene.startWorstMilliseconds < 50.0;
        drawMet = drawMet && (ratio < 0.0 || ratio <= 1.2);
        out << "| " << scene.name << " | " << scene.visits << " | " << scene.frames << " | "
            << Number(scene.startWorstMilliseconds, "%.1f") << " | "
            << Number(scene.prefetchWaitWorstMilliseconds, "%.1f") << " | " << Number(mean, "%.3f") << " | "
            << Number(scene.logicWorstMilliseconds, "%.3f") << " | " << Number(scene.softwareDrawMilliseconds) << " | "
            << Number(scene.glDrawMilliseconds) << " | " << Number(scene.floorDrawMilliseconds) << " | "
            << scene.spritesInFloor << " | " << Number(ratio) << "x | " << Number(scene.peakMegabytes, "%.1f") << " |\n";
    }
    const double speed = run.wallSeconds > 0.0 ? run.gameSeconds / run.wallSeconds : 0.0;
    const double saveRatio = run.pictureSave.rawWriteMilliseconds > 0.0
                                 ? run.pictureSave.captureToFileMilliseconds / run.pictureSave.rawWriteMilliseconds
                                 : -1.0;
    out << "\n## The whole run\n\n"
        << "| Figure | Value |\n|---|---|\n"
        << "| Game time | " << Number(run.gameSeconds) << " s, " << run.frames << " frames |\n"
        << "| Wall time, the probes' draws left out | " << Number(run.wallSeconds) << " s (" << Number(speed, "%.1f")
        << "x real time) |\n"
        << "| Process start to first drawn frame | " << Number(run.firstFrameMilliseconds, "%.1f") << " ms |\n"
        << "| Peak memory of the autoplay alone (a process of its own, no probe draws) | "
        << Number(run.alonePeakMegabytes, "%.1f") << " MB |\n"
        << "| Peak memory of this run, the probes' draws and their renderer copies included | "
        << Number(run.peakMegabytes, "%.1f") << " MB |\n"
        << "| Picture: capture, PNG and file | " << Number(run.pictureSave.captureToFileMilliseconds) << " ms |\n"
        << "| Raw write of the same pixels | " << Number(run.pictureSave.rawWriteMilliseconds) << " ms ("
        << Number(saveRatio) << "x) |\n"
        << "| GL renderer | "
        << (run.hasAcceleratedRenderer ? "timed on a window (its driver's memory counts in the peaks)" : "not started (no display)")
        << " |\n"
        << "| Picture saved by the autoplay | " << (run.pictureSaved ? "yes" : "**no**") << " |\n"
        << "| Failures caught at the error boundary | " << run.caughtFailures << " |\n";
    if (run.soakLoops > 0) {
        const double checkpoint = peakAfterCheckpoint >= 0.0 ? peakAfterCheckpoint : run.peakMegabytes;
        const double growth = checkpoint > 0.0 ? (run.peakMegabytes - checkpoint) / checkpoint * 100.0 : 0.0;
        out << "| Soak | " << run.soakLoops << " loops of the salon line after the game: peak " << Number(checkpoint, "%.1f")
            << " MB after loop " << std::min(run.soakLoops, soakCheckpointLoop) << ", " << Number(run.peakMegabytes, "%.1f")
            << " MB after loop " << run.soakLoops << " (" << Number(growth, "%+.1f") << " %) |\n";
    }
    out << "\nError-level log lines (the game writes some by design):\n\n";
    if (run.errorLines.empty()) out << "- none\n";
    for (const auto& [text, count] : run.errorLines) out << "- `" << text << "` x " << count << "\n";

    bool firstFrameMet = run.firstFrameMilliseconds < 100.0;
    out << "\n## Goals\n\n| Goal | |\n|---|---|\n"
        << "| Game logic under 0.5 ms a frame on average and under 2 ms at worst, every scene | " << Verdict(logicMet) << " |\n"
        << "| Our drawing within 1.2x of the raw SDL floor | " << Verdict(drawMet) << " |\n"
        << "| Every scene start under 50 ms | " << Verdict(startsMet) << " |\n"
        << "| Process start to first drawn frame under 100 ms headless | " << Verdict(firstFrameMet) << " |\n"
        << "| Peak memory of the headless autoplay under 150 MB | "
        << Verdict(run.alonePeakMegabytes >= 0.0 && run.alonePeakMegabytes < 150.0) << " |\n"
        << "| Headless autoplay faster than 10x real time | " << Verdict(speed > 10.0) << " |\n"
        << "| Picture save within 8x of the raw write | " << Verdict(saveRatio >= 0.0 && saveRatio <= 8.0) << " |\n";
    out << "\n## The autoplay's lines\n\n```\n" << autoplayLines << "```\n";
    return out.str();
}

}  // namespace pelmora
