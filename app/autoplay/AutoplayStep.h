#pragma once
// One step of the autoplay's script: something a child does or waits for. `advance` runs once a
// frame, before input, until it reports the step done; a step still not done after
// timeoutSeconds of game time fails the whole run with its description.

#include <functional>
#include <string>

namespace pelmora {

class Engine;

struct AutoplayStep {
    std::string description;
    double timeoutSeconds = 10.0;
    std::function<bool(Engine&)> advance;
};

}  // namespace pelmora
