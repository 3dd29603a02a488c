#pragma once
// `pelmora --monkey`: random fingers on the game, headless and fast (see MonkeyDriver).

#include <cstdint>
#include <filesystem>

namespace pelmora {

class Engine;

class Monkey {
public:
    // Ten minutes of game time when no frame count is given.
    static constexpr int defaultFrames = 10 * 60 * 60;

    // A problem's screenshot goes to `screenshotFolder` (empty: the data folder).
    static bool Start(Engine& engine, std::uint32_t seed, int frames, const std::filesystem::path& screenshotFolder);
};

}  // namespace pelmora
