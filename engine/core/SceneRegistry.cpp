#include "engine/core/SceneRegistry.h"

#include "engine/core/Log.h"

namespace pelmora {

bool SceneRegistry::Register(std::string name, SceneBuilder builder) {
    if (name.empty() || !builder) {
        Log::Error("scene registration refused: a scene needs a name and a builder");
        return false;
    }
    if (builders.contains(name)) {
        Log::Error("scene \"" + name + "\" registered twice (the second registration is refused)");
        return false;
    }
    builders.emplace(std::move(name), std::move(builder));
    return true;
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
    const auto found = builders.find(name);
    return found == builders.end() ? nullptr : &found->second;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

}  // namespace pelmora
