#include "bench/game/TimingTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace pelmora {
namespace {

// The format must take exactly one double; 1.234 becomes "1.23" by default. snprintf cuts the text
// to fit the buffer instead of running past it.
std::string Number(double value, const char* format = "%.2f") {
    if (value < 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Verdict(bool met) { return met ? "met" : "**not met**"; }

// The machine's one-minute load average: a shared machine's figures are only as quiet as it is.
std::string LoadAverage() {
    std::ifstream loads("/proc/loadavg");
    std::string minute;
    // Extraction stops at the first blank, so only the first of the file's figures is taken; a
    // file that can't be opened or read gives "unknown".
    return loads >> minute ? minute : "unknown";
}

}  // namespace

std::string TimingTable::Markdown(const std::vector<SceneFigures>& scenes, const std::string& autoplayLines) const {
    std::ostringstream out;
    const std::string plays = run.soakLoops > 0 ? ", " + std::to_string(run.soakLoops + 1) + " plays of the line" : "";
    out << "# Timing run\n\n"
        << "Written by `bench_game --out bench/TIMING.md` (release build, " << std::thread::hardware_concurrency()
        << " cores, load average " << LoadAverage() << " when it ended): the whole headless autoplay on the simulated clock, from a fresh data folder. Game logic is "
           "every tap routed to its button, Start and Update, delayed calls, sequences, animation and sound of a "
           "frame; draws are the median of "
        << DrawProbe::repetitions << " draws of one full 1080 x 1920 frame, " << DrawProbe::probeFrame
        << " frames into the scene's first visit. The floor sends the same frame's images, raw images, world "
           "sprites and shown text (its cached glyph textures) straight to SDL_RenderCopy on the same software "
           "renderer (particles left out); turned ones go through SDL's rotated copy or our one-pass copy, "
           "whichever makes the cheaper frame. The process start, the peak memory and the soak come from the same "
           "autoplay in a process of its own, without the draw probes. The loading screen decodes the next scene's images on another thread; "
           "when the simulated clock outruns that, the screen's last frame waits for it: that wait is its own column, "
           "not logic. Allocations are every heap allocation the main thread makes from a frame's start to its end-of-frame "
           "phase (this program counts them in its own malloc; the decoding threads' are left out); a steady frame is one after a visit's first two in "
           "which nothing in the scene trees was made, moved, switched or freed since the frame before.\n\n";
    out << "| Scene | Visits | Frames | First start (ms) | Later starts, worst (ms) | Prefetch wait, worst (ms) | Logic mean (ms) | "
           "Logic worst (ms) | Software draw (ms) | GL draw (ms) | SDL floor (ms) | Sprites | Draw / floor | Peak memory (MB) | "
           "Allocations a frame, mean / worst | Steady frames allocating |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    bool logicMet = true;
    bool drawMet = true;
    bool steadyMet = true;
    for (const SceneFigures& scene : scenes) {
        const double mean = scene.frames > 0 ? scene.logicTotalMilliseconds / scene.frames : 0.0;
        const double ratio = scene.floorDrawMilliseconds > 0.0 && scene.softwareDrawMilliseconds >= 0.0
                                 ? scene.softwareDrawMilliseconds / scene.floorDrawMilliseconds
                                 : -1.0;
        logicMet = logicMet && mean < 0.1 && scene.logicWorstMilliseconds < 1.0;
        drawMet = drawMet && (ratio < 0.0 || ratio <= 1.2);
        out << "| " << scene.name << " | " << scene.visits << " | " << scene.frames << " | "
            << Number(scene.firstStartMilliseconds, "%.1f") << " | " << Number(scene.laterStartWorstMilliseconds, "%.1f") << " | "
            << Number(scene.prefetchWaitWorstMilliseconds, "%.1f") << " | " << Number(mean, "%.3f") << " | "
            << Number(scene.logicWorstMilliseconds, "%.3f") << " | " << Number(scene.softwareDrawMilliseconds) << " | "
            << Number(scene.glDrawMilliseconds) << " | " << Number(scene.floorDrawMilliseconds) << " | "
            << scene.spritesInFloor << " | " << Number(ratio) << "x | " << Number(scene.peakMegabytes, "%.1f") << " | "
            << Number(scene.frames > 0 ? static_cast<double>(scene.allocations) / scene.frames : 0.0, "%.1f") << " / "
            << scene.allocationsWorst << " | " << scene.steadyFramesAllocating << " of " << scene.steadyFrames
            << " (" << scene.steadyAllocations << " allocations) |\n";
        steadyMet = steadyMet && scene.steadyFramesAllocating == 0;
    }
    const double startRatio = run.alone.floorFirstFrameMilliseconds > 0.0 && run.alone.firstFrameMilliseconds >= 0.0
                                  ? run.alone.firstFrameMilliseconds / run.alone.floorFirstFrameMilliseconds
                                  : -1.0;
    const double speed = run.wallSeconds > 0.0 ? run.gameSeconds / run.wallSeconds : 0.0;
    const double saveRatio = run.pictureSave.rawWriteMilliseconds > 0.0
                                 ? run.pictureSave.captureToFileMilliseconds / run.pictureSave.rawWriteMilliseconds
                                 : -1.0;
    out << "\n## The whole run\n\n"
        << "| Figure | Value |\n|---|---|\n"
        << "| Game time | " << Number(run.gameSeconds) << " s, " << run.frames << " frames |\n"
        << "| Wall time, the probes' draws left out | " << Number(run.wallSeconds) << " s (" << Number(speed, "%.1f")
        << "x real time) |\n"
        << "| Process spawned to first drawn frame | " << Number(run.alone.firstFrameMilliseconds, "%.1f")
        << " ms (a minimal SDL program drawing one frame: " << Number(run.alone.floorFirstFrameMilliseconds, "%.1f") << " ms, "
        << Number(startRatio) << "x) |\n"
        << "| Peak memory of the autoplay alone (a process of its own, no probe draws" << plays << ") | "
        << Number(run.alone.peakMegabytes, "%.1f") << " MB |\n"
        << "| Peak memory of this run, the probes' draws and their renderer copies included | "
        << Number(run.peakMegabytes, "%.1f") << " MB |\n"
        << "| Picture: capture, PNG and file | " << Number(run.pictureSave.captureToFileMilliseconds) << " ms |\n"
        << "| Raw write of the same pixels | " << Number(run.pictureSave.rawWriteMilliseconds) << " ms ("
        << Number(saveRatio) << "x) |\n"
        << "| GL renderer | "
        << (run.hasAcceleratedRenderer ? "timed on a window (its driver's memory counts in the peaks)" : "not started (no display)")
        << " |\n"
        << "| Picture saved by the autoplay | " << (run.pictureSaved ? "yes" : "**no**") << " |\n"
        << "| Failures caught at the error boundary | " << run.caughtFailures << " |\n"
        << "| Image files decoded, every thread (the probes decode none) | " << run.imageDecodes << " |\n";
    const std::vector<double>& resident = run.alone.residentAfterPlays;
    double worstDrift = 0.0;
    for (const double after : resident) worstDrift = std::max(worstDrift, std::abs(after - resident.front()) / resident.front() * 100.0);
    if (!resident.empty()) {
        out << "| Resident memory after each play (MB) |";
        for (std::size_t play = 0; play < resident.size(); ++play) out << (play == 0 ? " " : ", ") << Number(resident[play], "%.1f");
        out << " (the farthest " << Number(worstDrift, "%.1f") << " % from the first) |\n";
    }
    out << "\nError-level log lines (the game writes some by design):\n\n";
    if (run.errorLines.empty()) out << "- none\n";
    for (const auto& [text, count] : run.errorLines) out << "- `" << text << "` x " << count << "\n";

    const bool firstFrameMet = run.alone.firstFrameMilliseconds >= 0.0 && run.alone.firstFrameMilliseconds < 100.0;
    const double firstStart = scenes.empty() ? -1.0 : scenes.front().firstStartMilliseconds;
    out << "\n## Goals\n\n| Goal | |\n|---|---|\n"
        << "| Game logic under 0.1 ms a frame on average and under 1 ms at worst, every scene | " << Verdict(logicMet) << " |\n"
        << "| Our drawing within 1.2x of the raw SDL floor | " << Verdict(drawMet) << " |\n"
        << "| The first scene start under 25 ms | " << Verdict(firstStart >= 0.0 && firstStart < 25.0) << " |\n"
        << "| Every later scene start under 15 ms | " << Verdict(run.laterStartWorstMilliseconds < 15.0) << " |\n"
        << "| Process start to first drawn frame under 100 ms headless | " << Verdict(firstFrameMet) << " |\n"
        << "| Process start to first drawn frame within 1.5x of a minimal SDL program's | "
        << Verdict(startRatio >= 0.0 && startRatio <= 1.5) << " |\n"
        << "| Peak memory of the headless autoplay under 150 MB" << plays << " | "
        << Verdict(run.alone.peakMegabytes >= 0.0 && run.alone.peakMegabytes < 150.0) << " |\n";
    if (resident.size() > 1) {
        out << "| Resident memory after each play within 10 % of the first play's | " << Verdict(worstDrift <= 10.0) << " |\n";
    }
    out
        << "| No heap allocation in a steady frame (one that makes, moves, switches or frees nothing), every scene | "
        << Verdict(steadyMet) << " |\n"
        << "| Headless autoplay faster than 10x real time | " << Verdict(speed > 10.0) << " |\n"
        << "| Picture save within 8x of the raw write | " << Verdict(saveRatio >= 0.0 && saveRatio <= 8.0) << " |\n";
    out << "\n## The autoplay's lines\n\n```\n" << autoplayLines << "```\n";
    return out.str();
}

}  // namespace pelmora
