#pragma once
// `pelmora --monkey`: random fingers on the game, headless and fast (see MonkeyDriver).

#include <cstdint>

namespace pelmora {

class Engine;

class Monkey {
public:
    // Ten minutes of game time when no frame count is given.
    static constexpr int defaultFrames = 10 * 60 * 60;

    static bool Start(Engine& engine, std::uint32_t seed, int frames);
};

}  // namespace pelmora
