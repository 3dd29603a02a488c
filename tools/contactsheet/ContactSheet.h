#pragma once
// A grid of cells composed on the CPU, each showing one piece of content at item-button size,
// with its number above it and, for catalogue items, a small lock mark: for looking at the
// art the way a player will meet it.

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class ContactSheet {
public:
    // The size of an item button's icon.
    static constexpr int CellSide = 150;

    // A sprite placed in its cell's frame, top-left origin, y down (as art is laid out).
    struct Layer {
        Sprite sprite;
        int x = 0;
        int y = 0;
    };
    // Layers draw back to front; the frame is scaled as a whole to fit the cell.
    struct Cell {
        std::vector<Layer> layers;
        int frameWidth = 0;
        int frameHeight = 0;
        int number = 0;
        // Catalogue items only: 1 draws the locked mark, other values the free one.
        std::optional<int> lockStatus;
        // Something that should be here could not be loaded.
        bool isBroken = false;
    };

    explicit ContactSheet(int columns);

    // A cell whose frame is the box around its layers, moved so the box starts at (0, 0).
    static Cell FromLayers(std::vector<Layer> layers, int number, std::optional<int> lockStatus);

    void Add(Cell cell);
    bool IsEmpty() const { return cells.empty(); }

    // Rows bottom-up, like every Texture.
    Texture Compose() const;
    // Empty on success, otherwise why the file was not written.
    static std::string SavePng(const Texture& texture, const std::filesystem::path& file);

private:
    int columns = 1;
    std::vector<Cell> cells;
};

}  // namespace pelmora
