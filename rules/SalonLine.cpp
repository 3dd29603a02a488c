#include "rules/SalonLine.h"

namespace pelmora::salonLine {
namespace {

constexpr std::size_t CountOffered() {
    std::size_t count = 0;
    for (const SalonScene& scene : scenes) count += scene.offer ? 1 : 0;
    return count;
}

const std::array<const SalonScene*, CountOffered()> offered = [] {
    std::array<const SalonScene*, CountOffered()> list{};
    std::size_t next = 0;
    for (const SalonScene& scene : scenes) {
        if (scene.offer) list[next++] = &scene;
    }
    return list;
}();

}  // namespace

const SalonScene* Find(std::string_view sceneName) {
    for (const SalonScene& scene : scenes) {
        if (scene.name == sceneName) return &scene;
    }
    return nullptr;
}

std::span<const SalonScene* const> Offered() { return offered; }

const SalonScene* OfferedAt(int index) {
    if (index < 0 || index >= static_cast<int>(offered.size())) return nullptr;
    return offered[static_cast<std::size_t>(index)];
}

std::optional<int> OfferedIndexOf(std::string_view sceneName) {
    for (std::size_t index = 0; index < offered.size(); ++index) {
        if (offered[index]->name == sceneName) return static_cast<int>(index);
    }
    return std::nullopt;
}

}  // namespace pelmora::salonLine
