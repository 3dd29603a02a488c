#pragma once
// What the app needs from the layers above the core, each entry filled by the layer that does it
// (see InstallLayers in main.cpp).

#include <cstdint>
#include <filesystem>
#include <functional>

namespace pelmora {

class Engine;

struct AppLayers {
    // Opens the window and adds the systems that draw, read input and play sound in it.
    std::function<bool(Engine&)> openWindow;
    // Writes the last drawn frame as a PNG file; called once at exit.
    std::function<bool(Engine&, const std::filesystem::path&)> saveScreenshot;
    // Adds the driver that plays the whole game by itself.
    std::function<bool(Engine&)> startAutoplay;
    // Adds the random fingers of the monkey: a seed, a number of frames and the folder for the
    // screenshot of a problem.
    std::function<bool(Engine&, std::uint32_t, int, const std::filesystem::path&)> startMonkey;
};

}  // namespace pelmora
