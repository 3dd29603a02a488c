#pragma once
// The scenes the game can load, by name. A builder creates the scene's objects (names, layout,
// components and their fields); the engine runs Awake and Start after it returns.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class Scene;

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneRegistry {
public:
    // Refused with a logged error (returns false) for an empty name, an empty builder, or a name
    // already registered; the first registration stays.
    bool Register(std::string name, SceneBuilder builder);
    // nullptr when no scene has that name.
    const SceneBuilder* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // In name order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SceneBuilder, std::less<>> builders;
};

}  // namespace pelmora
