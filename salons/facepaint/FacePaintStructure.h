#pragma once
// The face-paint salon's shape, said once: what each group number holds and which page of
// group buttons offers it. The scene builds one button per group from here, the salon's icon
// walk and its item rules read the same, and the autoplay finds the buttons by it. Which category
// a group shows is content: the mapping list names it.

#include <array>
#include <cstddef>
#include <optional>

namespace pelmora {

enum class FacePaintGroupKind {
    // Painted onto the face with the brush.
    Design,
    Earrings,
    Necklaces,
    // Has a button but nothing to apply.
    Spare,
};

struct FacePaintPage {
    int firstGroup;
    int lastGroup;

    constexpr bool Holds(int group) const { return group >= firstGroup && group <= lastGroup; }
    // The button of a group is this child of its page.
    constexpr int ButtonOf(int group) const { return group - firstGroup; }
};

// Groups 0-7 designs, 8 earrings, 9 necklaces, 10 spare; four buttons a page.
inline constexpr std::array<FacePaintPage, 3> facePaintPages{{{0, 3}, {4, 7}, {8, 10}}};

inline constexpr int earringGroup = 8;
inline constexpr int necklaceGroup = 9;

constexpr FacePaintGroupKind KindOf(int group) {
    if (group >= 0 && group < earringGroup) return FacePaintGroupKind::Design;
    if (group == earringGroup) return FacePaintGroupKind::Earrings;
    if (group == necklaceGroup) return FacePaintGroupKind::Necklaces;
    return FacePaintGroupKind::Spare;
}

// The page a number names (currentGroupHolder), or none.
constexpr std::optional<FacePaintPage> FacePaintPageOf(int page) {
    if (page < 0 || page >= static_cast<int>(facePaintPages.size())) return std::nullopt;
    return facePaintPages[static_cast<std::size_t>(page)];
}

// The page whose buttons offer a group; 0 for a group no page holds.
constexpr int FacePaintPageHolding(int group) {
    for (std::size_t page = 0; page < facePaintPages.size(); ++page) {
        if (facePaintPages[page].Holds(group)) return static_cast<int>(page);
    }
    return 0;
}

}  // namespace pelmora
