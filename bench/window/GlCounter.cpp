#include "bench/window/GlCounter.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace pelmora {
namespace {

GlCountsReader reader = nullptr;

}  // namespace

std::optional<std::string> UseGlCounter() {
    void* library = dlopen(PELMORA_GL_COUNT_LIBRARY, RTLD_NOW);
    if (library == nullptr) return std::string("cannot load the GL counter: ") + dlerror();
    reader = reinterpret_cast<GlCountsReader>(dlsym(library, PELMORA_GL_COUNTS_READER));
    if (reader == nullptr) return std::string("the GL counter has no ") + PELMORA_GL_COUNTS_READER;
    // SDL opens the same file, so it is the one already loaded and counting.
    setenv("SDL_OPENGL_LIBRARY", PELMORA_GL_COUNT_LIBRARY, 1);
    // Without the wait for a 60 Hz swap a frame's time is its work, in the game and the floor alike.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    return std::nullopt;
}

GlCounts ReadGlCounts() {
    GlCounts counts{};
    if (reader != nullptr) reader(&counts);
    return counts;
}

double ResidentMegabytes() {
    // statm is cheap enough to read every frame: one line of page counts.
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return 0.0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(file, "%lu %lu", &size, &resident);
    std::fclose(file);
    if (read != 2) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0.0;
}

}  // namespace pelmora
