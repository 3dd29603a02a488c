#include "bench/window/FloorRun.h"

#include <SDL.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "bench/window/FrameLog.h"
#include "bench/window/GlCounter.h"

namespace pelmora {
namespace {

constexpr int spriteSide = 256;

// A soft-edged disc, so every sprite blends as the game's cut-out art does.
SDL_Texture* MakeSpriteTexture(SDL_Renderer* renderer) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, spriteSide, spriteSide);
    if (texture == nullptr) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(spriteSide * spriteSide * 4));
    for (int y = 0; y < spriteSide; ++y) {
        for (int x = 0; x < spriteSide; ++x) {
            const double dx = (x + 0.5) / spriteSide - 0.5;
            const double dy = (y + 0.5) / spriteSide - 0.5;
            const double edge = std::clamp((0.5 - std::sqrt(dx * dx + dy * dy)) * 20.0, 0.0, 1.0);
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>((y * spriteSide + x) * 4)];
            pixel[0] = static_cast<std::uint8_t>(120 + x / 2);
            pixel[1] = static_cast<std::uint8_t>(80 + y / 2);
            pixel[2] = 200;
            pixel[3] = static_cast<std::uint8_t>(std::lround(edge * 255.0));
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), spriteSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The scene's sprites as squares of one size that together cover its pixels, spread over the
// window on a low-discrepancy walk so that they overlap about as a scene's do.
void PlaceSprites(const FloorScene& scene, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    const int sprites = std::max(scene.sprites, 1);
    const double side = std::clamp(std::sqrt(scene.filledPixels / sprites), 4.0, static_cast<double>(floorWindowWidth));
    const float size = static_cast<float>(side);
    const double roomX = floorWindowWidth - side;
    const double roomY = std::max(floorWindowHeight - side, 0.0);
    for (int sprite = 0; sprite < sprites; ++sprite) {
        const float x = static_cast<float>(std::fmod(sprite * 0.6180339887, 1.0) * roomX);
        const float y = static_cast<float>(std::fmod(sprite * 0.7548776662 + 0.3, 1.0) * roomY);
        const int first = static_cast<int>(vertices.size());
        const SDL_Color white{255, 255, 255, 255};
        vertices.push_back({{x, y}, white, {0.0f, 0.0f}});
        vertices.push_back({{x + size, y}, white, {1.0f, 0.0f}});
        vertices.push_back({{x + size, y + size}, white, {1.0f, 1.0f}});
        vertices.push_back({{x, y + size}, white, {0.0f, 1.0f}});
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
}

std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int rendererName = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(rendererName) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace

int DrawFloor(const FloorScene& scene, int frames) {
    if (const auto problem = UseGlCounter()) {
        std::cerr << "floor: " << *problem << "\n";
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "floor: " << SDL_GetError() << "\n";
        return 1;
    }
    // The game's window and renderer flags, so both go through the same GL path.
    SDL_Window* window = SDL_CreateWindow("Pelmora floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          floorWindowWidth, floorWindowHeight, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* texture = renderer != nullptr ? MakeSpriteTexture(renderer) : nullptr;
    if (texture == nullptr) {
        std::cerr << "floor: " << SDL_GetError() << "\n";
        return 1;
    }
    std::cout << "floor-gl " << GlRendererName() << "\n";
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    PlaceSprites(scene, vertices, indices);
    const GlCounts before = ReadGlCounts();
    for (int frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        const auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(renderer, 255, 230, 235, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
        std::printf("floor-frame %.3f\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const GlCounts calls = ReadGlCounts() - before;
    const double count = std::max(frames, 1);
    std::printf("floor-calls %.3f %.3f\n", static_cast<double>(calls.draws) / count,
                static_cast<double>(calls.textureBinds) / count);
    std::printf("floor-peak %.1f\n", PeakResidentMegabytes());
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

std::optional<std::pair<FloorScene, int>> FloorSceneFrom(int count, char** arguments) {
    if (count != 4) return std::nullopt;
    return std::pair{FloorScene{.name = arguments[0],
                                .sprites = std::max(1, std::atoi(arguments[1])),
                                .filledPixels = std::strtod(arguments[2], nullptr)},
                     std::max(1, std::atoi(arguments[3]))};
}

std::optional<FloorVisit> SpawnFloor(const FloorScene& scene, int frames) {
    std::vector<std::string> words{"/proc/self/exe",
                                   "--floor",
                                   scene.name,
                                   std::to_string(scene.sprites),
                                   std::to_string(std::lround(scene.filledPixels)),
                                   std::to_string(frames)};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t count = 0; spawned && (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (!spawned || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    FloorVisit visit;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string label;
        fields >> label;
        if (label == "floor-gl") {
            std::getline(fields >> std::ws, visit.glRenderer);
        } else if (label == "floor-peak") {
            fields >> visit.peakResidentMegabytes;
        } else if (label == "floor-calls") {
            fields >> visit.meanDraws >> visit.meanTextureBinds;
        } else if (label == "floor-frame") {
            double milliseconds = 0.0;
            if (fields >> milliseconds) visit.milliseconds.push_back(milliseconds);
        }
    }
    if (static_cast<int>(visit.milliseconds.size()) != frames) return std::nullopt;
    return visit;
}

void FloorLog::Add(const std::string& scene, const FloorVisit& visit) { visits[scene].push_back(visit); }

FloorRun FloorLog::Result() const {
    FloorRun run;
    for (const auto& [scene, runs] : visits) {
        std::vector<double> times;
        FloorFigures figures;
        for (const FloorVisit& visit : runs) {
            times.insert(times.end(), visit.milliseconds.begin(), visit.milliseconds.end());
            if (!visit.milliseconds.empty()) figures.firstMilliseconds = std::max(figures.firstMilliseconds, visit.milliseconds.front());
            figures.meanDraws += visit.meanDraws / static_cast<double>(runs.size());
            figures.meanTextureBinds += visit.meanTextureBinds / static_cast<double>(runs.size());
            run.peakResidentMegabytes = std::max(run.peakResidentMegabytes, visit.peakResidentMegabytes);
            run.glRenderer = visit.glRenderer;
        }
        const Spread spread = SpreadOf(times);
        figures.meanMilliseconds = spread.mean;
        figures.p99Milliseconds = spread.p99;
        figures.worstMilliseconds = spread.worst;
        run.scenes[scene] = figures;
    }
    return run;
}

}  // namespace pelmora
