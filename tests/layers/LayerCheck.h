#pragma once
// Reads the #include lines of the game's folders and reports every one that runs against the
// layers: up to a higher layer, or between two folders of one layer that include each other.
// The layers, lowest first, are listed in LayerCheck.cpp; docs/ARCHITECTURE.md draws them.

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora {

struct LayerFinding {
    // "kit/BackKey.cpp:6 includes salons/spa/SpaSalonController.h: kit may not reach up to salons"
    std::string text;
};

// Every finding under `root` (a source tree, or a test's small copy of one), in path order.
std::vector<LayerFinding> CheckLayers(const std::filesystem::path& root);

}  // namespace pelmora
