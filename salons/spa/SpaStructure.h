#pragma once
// The spa salon's shape, said once: its tool pages in order, which face layers each page's tools
// can hit, and every tool with its page, its index within the page, its scene name, its picture
// and the messages its ToolController sends. The builder places tools from here, the referee's
// rules name pages and tools from here, and the autoplay walks the pages and tools in this order.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pelmora {

enum class SpaPage { Washing, Pimples, Mask, Brows, Colour };

enum class SpaTool {
    Sponge,
    Shower,
    Towel,
    Steam,
    PimpleRemover,
    MaskBrush,
    Cucumber,
    Tweezers,
    Bandage,
    DarkCircleRemover,
    TanningCream,
};

// The face layers whose colliders a page switches on; the others go off.
struct SpaPageLayers {
    bool soap = false;
    bool pimples = false;
    bool hairs = false;
    bool tanAndCircles = false;
    // The clay mask's layer, which lies over the pimples and hairs: on only where the mask
    // brush works, so it never stands in front of the other pages' tools.
    bool mask = false;
};

struct SpaPageDeclaration {
    SpaPage page;
    SpaPageLayers layers;
};

struct SpaToolDeclaration {
    SpaTool tool;
    SpaPage page;
    // toolIndexInContainer: the tool's place in its page's row.
    int index = 0;
    // The scene object's name.
    std::string_view name;
    // Its picture in the "Spa/tools" sheet; empty for a tool that its children show.
    std::string_view sprite;
    std::string_view onSelected;
    std::string_view onDeselected;
    std::string_view onSwap;
    // Works at a tip child ("ToolTip") placed from the art's tip positions.
    bool hasTip = false;
};

inline constexpr std::array<SpaPageDeclaration, 5> spaPages{{
    {SpaPage::Washing, {.soap = true}},
    {SpaPage::Pimples, {.soap = true, .pimples = true}},
    {SpaPage::Mask, {.soap = true, .pimples = true, .mask = true}},
    {SpaPage::Brows, {.pimples = true, .hairs = true}},
    {SpaPage::Colour, {.tanAndCircles = true}},
}};

inline constexpr std::array<SpaToolDeclaration, 11> spaTools{{
    {SpaTool::Sponge, SpaPage::Washing, 0, "Sponge", "sponge", "OnSelected", "OnDeselected", "", false},
    {SpaTool::Shower, SpaPage::Washing, 1, "Shower", "shower", "StartShower", "StopShower", "", true},
    {SpaTool::Towel, SpaPage::Washing, 2, "Towel", "towel", "OnSelected", "OnDeselected", "", false},
    {SpaTool::Steam, SpaPage::Pimples, 0, "Steam", "steam", "StartSteam", "StopSteam", "", true},
    {SpaTool::PimpleRemover, SpaPage::Pimples, 1, "PimpleRemover", "pimple_remover", "OnSelected", "OnDeselected", "OnSwap",
     true},
    {SpaTool::MaskBrush, SpaPage::Mask, 0, "MaskBrush", "mask_brush", "OnSelected", "", "OnSwap", true},
    // The spawner sends nothing on its own put-down: a slice ends its own carry when the finger
    // lifts, and pinned slices keep their eyes covered so a second slice takes the free eye.
    {SpaTool::Cucumber, SpaPage::Mask, 1, "Cucumber", "cucumber", "OnSpawnCucumber", "", "", false},
    {SpaTool::Tweezers, SpaPage::Brows, 0, "Tweezers", "tweezers", "OnToolSelected", "OnToolDeselected", "OnSwipe", true},
    {SpaTool::Bandage, SpaPage::Brows, 1, "BandageTool", "", "OnSelected", "OnDeselected", "OnSwap", false},
    {SpaTool::DarkCircleRemover, SpaPage::Colour, 0, "DarkCircleRemover", "dark_circle_remover", "OnToolSelected",
     "OnToolDeselected", "", true},
    {SpaTool::TanningCream, SpaPage::Colour, 1, "TanningCream", "", "OnSelected", "", "", false},
}};

constexpr int SpaPageNumber(SpaPage page) { return static_cast<int>(page); }

// The page a number names (activeContainer), or none outside 0..4.
constexpr std::optional<SpaPage> SpaPageOf(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= spaPages.size()) return std::nullopt;
    return spaPages[static_cast<std::size_t>(number)].page;
}

constexpr const SpaPageDeclaration& Declaration(SpaPage page) { return spaPages[static_cast<std::size_t>(page)]; }

constexpr const SpaToolDeclaration& Declaration(SpaTool tool) { return spaTools[static_cast<std::size_t>(tool)]; }

// Whether the tool index reported on a page is that tool.
constexpr bool IsSpaTool(std::optional<SpaPage> page, int toolIndexInContainer, SpaTool tool) {
    const SpaToolDeclaration& declared = Declaration(tool);
    return page == declared.page && toolIndexInContainer == declared.index;
}

// The declarations must be in enum order, since lookups index by the enum.
static_assert([] {
    for (std::size_t i = 0; i < spaPages.size(); ++i) {
        if (static_cast<std::size_t>(spaPages[i].page) != i) return false;
    }
    for (std::size_t i = 0; i < spaTools.size(); ++i) {
        if (static_cast<std::size_t>(spaTools[i].tool) != i) return false;
    }
    return true;
}());

}  // namespace pelmora
