/*
 * Keeps scene builders and their optional image lists under unique names, to be looked up when a
 * scene is wanted.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/Log.h"

namespace pelmora {

bool SceneRegistry::Register(std::string name, SceneBuilder builder, SceneImageList images) {
    if (name.empty() || !builder) {
        Log::Error("scene registration refused: a scene needs a name and a builder");
        return false;
    }
    if (scenes.contains(name)) {
        Log::Error("scene \"" + name + "\" registered twice (the second registration is refused)");
        return false;
    }
    scenes.emplace(std::move(name), Entry{std::move(builder), std::move(images)});
    return true;
}

// The pointer leads into the map entry, which does not move when other scenes are registered, so
// it stays good while the registry lives.
const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
    const auto found = scenes.find(name);
    return found == scenes.end() ? nullptr : &found->second.builder;
}

SceneImageSet SceneRegistry::ImagesOf(std::string_view name) const {
    const auto found = scenes.find(name);
    if (found == scenes.end() || !found->second.images) return {};
    // The list function runs anew on each call, so the answer follows the game's state at that
    // moment.
    return found->second.images();
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : scenes) names.push_back(entry.first);
    return names;
}

}  // namespace pelmora
