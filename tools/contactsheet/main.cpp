// pelmora-contactsheet OUTPUT_DIR [ASSETS_DIR]: one PNG per catalogue category, one of the spa
// set and one of the UI kit, drawn from the assets through the game's own loader, so the art
// can be looked at the size an item button shows it. Exits 1 when something could not be
// loaded; the broken cells are crossed out.

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tools/contactsheet/ContactSheet.h"
#include "tools/contactsheet/SalonCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace pelmora {
namespace {

// At 166 pixels per cell, a full catalogue row is 830 pixels wide and a full folder row 1328.
constexpr int CatalogueColumns = 5;
constexpr int FolderColumns = 8;

struct SlotOrigin {
    int x = 0;
    int y = 0;
};

// Where the figure places the two hair layers, so a hair style shows as one picture; without
// the rig both layers start at the same corner.
std::map<std::string, SlotOrigin> HairOrigins() {
    // Holds only the slots that were found, so a caller has to check for a name before looking it
    // up.
    std::map<std::string, SlotOrigin> origins;
    const auto rig = Resources::LoadText("rig/body");
    if (!rig) return origins;
    const nlohmann::json body = nlohmann::json::parse(*rig, nullptr, false);
    if (body.is_discarded()) return origins;
    const nlohmann::json slots = body.value("slots", nlohmann::json::object());
    for (const char* slot : {"frontHair", "backHair"}) {
        // The contains test is required: slots is const, and its operator[] must not be given an
        // absent key. A coordinate left out of a slot counts as 0.
        if (slots.contains(slot)) origins[slot] = {slots[slot].value("x", 0), slots[slot].value("y", 0)};
    }
    return origins;
}

// A position outside the list and an image that gave no sprites both end in the same message and
// an empty result. The sprite count in the message tells the two apart.
std::optional<Sprite> SpriteAt(const std::string& path, int position) {
    const std::vector<Sprite> sprites = Resources::LoadAllSprites(path);
    if (position >= 0 && static_cast<std::size_t>(position) < sprites.size()) return sprites[static_cast<std::size_t>(position)];
    std::cerr << "missing: " << path << " sprite " << position << " (" << sprites.size() << " sprites)\n";
    return std::nullopt;
}

// Builds the picture of one item from one or two sprites. A sprite that cannot be found marks the
// cell as broken but does not stop the others, so the sheet shows whatever did load.
ContactSheet::Cell ItemCell(const SalonCatalogue& catalogue, const Category& category, std::size_t position,
                            const std::map<std::string, SlotOrigin>& hairOrigins) {
    const Item& item = category.items[position];
    const int spritePosition = catalogue.SpritePosition(item, static_cast<int>(position));
    const std::string path = SalonCatalogue::ItemPath(category.name, item.textureName);
    std::vector<ContactSheet::Layer> layers;
    bool isBroken = false;
    const auto add = [&](const std::string& layerPath, int layerPosition, SlotOrigin origin) {
        if (const auto sprite = SpriteAt(layerPath, layerPosition)) {
            layers.push_back({.sprite = *sprite, .x = origin.x, .y = origin.y});
        } else {
            isBroken = true;
        }
    };
    if (item.isSplitPair) {
        const auto origin = [&](const char* slot) { return hairOrigins.count(slot) ? hairOrigins.at(slot) : SlotOrigin{}; };
        // The back hair is added first because layers are drawn in list order and the front hair
        // has to cover it.
        add(SalonCatalogue::ItemPath(category.name, item.splitTextureName), spritePosition, origin("backHair"));
        add(path, spritePosition, origin("frontHair"));
    } else {
        add(path, spritePosition, {});
        // The offset is worked out from the left sprite's width, so the right one is only tried
        // when the left one loaded. For a sprite 80 wide it starts at 80 + 80 / 8 = 90.
        if (item.isSymmetricPair && !layers.empty()) {
            // The right-hand sprite beside the left one, a little apart, as a pair on a shelf.
            add(path, spritePosition + 1, {layers.front().sprite.rect.width + layers.front().sprite.rect.width / 8, 0});
        }
    }
    ContactSheet::Cell cell = ContactSheet::FromLayers(std::move(layers), item.index, item.lockType);
    // Set after FromLayers, which returns its cell with the flag cleared.
    cell.isBroken = isBroken;
    return cell;
}

// Reports a failed write on stderr and returns false, leaving it to the caller to carry on with
// the next sheet.
bool Save(const ContactSheet& sheet, const std::filesystem::path& file) {
    const std::string error = ContactSheet::SavePng(sheet.Compose(), file);
    if (!error.empty()) std::cerr << error << "\n";
    return error.empty();
}

// Writes one file per category, named like "dress-up-" plus the category name. A catalogue that
// does not load gives no sheets at all, while a broken item or a failed write only turns the
// result false.
bool WriteCategorySheets(Salon salon, const std::filesystem::path& output) {
    const ParseOutcome<SalonCatalogue> loaded = SalonCatalogue::Load(salon);
    if (!loaded.value) {
        std::cerr << SalonCatalogue::Name(salon) << ": " << loaded.error << "\n";
        return false;
    }
    const SalonCatalogue& catalogue = *loaded.value;
    const auto hairOrigins = HairOrigins();
    bool isComplete = true;
    for (const Category& category : catalogue.categories) {
        ContactSheet sheet(CatalogueColumns);
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            ContactSheet::Cell cell = ItemCell(catalogue, category, position, hairOrigins);
            isComplete = isComplete && !cell.isBroken;
            sheet.Add(std::move(cell));
        }
        const auto file = output / (std::string(SalonCatalogue::Name(salon)) + "-" + category.name + ".png");
        // Save stands on the left of && so that it runs even when an earlier item was broken.
        // Swapped round, one missing sprite would keep this sheet and all later ones from being
        // written.
        isComplete = Save(sheet, file) && isComplete;
        std::cout << file.string() << ": " << category.items.size() << " items\n";
    }
    return isComplete;
}

// Every sprite of every image in one assets folder, in name order, with a legend on stdout.
bool WriteFolderSheet(const std::string& folder, const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception, and the check after the loop reports it.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / folder, error)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
    }
    if (error) {
        std::cerr << folder << ": " << error.message() << "\n";
        return false;
    }
    // Directory order is unspecified, so sorting keeps the numbers the same from run to run for
    // the same files.
    std::sort(names.begin(), names.end());
    ContactSheet sheet(FolderColumns);
    int number = 0;
    bool isComplete = true;
    std::cout << file.string() << ":\n";
    for (const std::string& name : names) {
        const std::vector<Sprite> sprites = Resources::LoadAllSprites(folder + "/" + name);
        // An image without sprites makes the run incomplete but takes no number and no cell.
        isComplete = isComplete && !sprites.empty();
        for (const Sprite& sprite : sprites) {
            std::cout << "  " << number << " " << folder << "/" << name << " " << sprite.name << " " << sprite.rect.width << "x"
                      << sprite.rect.height << "\n";
            // The number goes up only after the legend line above has printed it, so the legend
            // and the label in the cell agree. It runs on across images, and the empty lock status
            // leaves the mark out.
            sheet.Add(ContactSheet::FromLayers({{.sprite = sprite, .x = 0, .y = 0}}, number++, std::nullopt));
        }
    }
    return Save(sheet, file) && isComplete;
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    using namespace pelmora;
    constexpr const char* usage =
        "usage: pelmora-contactsheet OUTPUT_DIR [ASSETS_DIR]\n"
        "  one PNG per catalogue category, one of the spa set and one of the UI kit, written into\n"
        "  OUTPUT_DIR (made if missing), from ASSETS_DIR (default: the source tree's assets/)\n";
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << usage;
        return 0;
    }
    // A folder name that starts with a dash is almost always a mistyped option; ./-name still works.
    for (const std::string& argument : arguments) {
        if (argument.starts_with("-")) {
            std::cerr << "pelmora-contactsheet: unknown option \"" << argument << "\"\n" << usage;
            return 2;
        }
    }
    if (arguments.empty() || arguments.size() > 2) {
        std::cerr << usage;
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path assets = argc == 3 ? std::filesystem::path(argv[2]) : std::filesystem::path(PELMORA_SOURCE_DIR) / "assets";
    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (error) {
        std::cerr << "cannot make " << output.string() << ": " << error.message() << "\n";
        return 1;
    }
    Resources::SetRoot(assets);
    bool isComplete = true;
    for (const Salon salon : {Salon::DressUp, Salon::FacePaint}) isComplete = WriteCategorySheets(salon, output) && isComplete;
    isComplete = WriteFolderSheet("Spa", output / "spa-set.png") && isComplete;
    isComplete = WriteFolderSheet("UI", output / "ui-kit.png") && isComplete;
    return isComplete ? 0 : 1;
}
