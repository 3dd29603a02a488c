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
// The images a scene will load, worked out from the game's state before the scene is built, so
// a loading screen can decode them ahead (ImagePrefetch): those its build and start load, and
// those it shows only later, which it keeps decoded while it lives.
struct SceneImageSet {
    std::vector<std::string> atStart{};
    std::vector<std::string> later{};
};
using SceneImageList = std::function<SceneImageSet()>;

class SceneRegistry {
public:
    // Refused with a logged error (returns false) for an empty name, an empty builder, or a name
    // already registered; the first registration stays.
    bool Register(std::string name, SceneBuilder builder, SceneImageList images = {});
    // nullptr when no scene has that name.
    const SceneBuilder* Find(std::string_view name) const;
    // Empty for an unknown scene or one registered without a list.
    SceneImageSet ImagesOf(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // In name order.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        SceneBuilder builder;
        SceneImageList images;
    };
    std::map<std::string, Entry, std::less<>> scenes;
};

}  // namespace pelmora
