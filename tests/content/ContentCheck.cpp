#include "tests/content/ContentCheck.h"

#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "rules/ItemLockConfiguration.h"
#include "rules/ItemReference.h"
#include "rules/SoundManager.h"
#include "salons/facepaint/FacePaintDefinitionsReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

namespace pelmora {
namespace {

// The names the sound manager plays from its own sources; "shout" draws from the shout list.
const std::vector<std::string_view> SoundNames = SoundManager::SoundNames();

// Names an item by its place in the list, not by its index field, because that field is itself
// under test. The position must lie inside category.items.
std::string Describe(const SalonCatalogue& catalogue, const Category& category, std::size_t position) {
    return std::string(SalonCatalogue::Name(catalogue.salon)) + " " + category.name + " item " +
           std::to_string(position) + " (" + category.items[position].name + ")";
}

// True at the first pixel of the sprite's rectangle whose alpha is not zero, however faint. The
// sprite needs a texture, and its rectangle must lie within it.
bool HasVisiblePixel(const Sprite& sprite) {
    const Texture& texture = *sprite.texture;
    const auto pixels = texture.Pixels();
    for (int y = sprite.rect.y; y < sprite.rect.y + sprite.rect.height; ++y) {
        for (int x = sprite.rect.x; x < sprite.rect.x + sprite.rect.width; ++x) {
            // Four bytes a pixel with alpha last: in a texture 100 wide, pixel (5, 2) has its
            // alpha at (2 * 100 + 5) * 4 + 3 = 823.
            if (pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width()) + static_cast<std::size_t>(x)) * 4 + 3] != 0) {
                return true;
            }
        }
    }
    return false;
}

// Empty when the sheet at `path` has a visible sprite at `position`; otherwise why not.
std::string SpriteProblem(const std::string& path, int position) {
    const std::vector<Sprite> sprites = Resources::LoadAllSprites(path);
    if (sprites.empty()) return path + ": no sprites (texture missing, misnamed or unreadable)";
    // Must come before the indexing below. A sheet of 4 sprites accepts positions 0 to 3 and
    // refuses 4.
    if (position < 0 || static_cast<std::size_t>(position) >= sprites.size()) {
        return path + ": sprite position " + std::to_string(position) + " outside its " +
               std::to_string(sprites.size()) + " sprites";
    }
    if (!HasVisiblePixel(sprites[static_cast<std::size_t>(position)])) {
        return path + ": sprite " + std::to_string(position) + " is fully transparent";
    }
    return {};
}

// Returns the section names of the lock text and reports malformed headers on the way. A malformed
// header still yields a name, so the caller's checks on names see it too.
std::vector<std::string> HeaderNames(std::string_view lockConfiguration, std::vector<std::string>& problems) {
    std::vector<std::string> names;
    for (const std::string_view line : SplitFields(lockConfiguration, '\n')) {
        // A header is a line with a % and no # anywhere. Such a line is never empty, which makes
        // front() below valid.
        if (line.find('#') != std::string_view::npos || line.find('%') == std::string_view::npos) continue;
        if (line.front() != '%') problems.push_back("lock header " + QuoteForLog(line) + " does not start with %");
        // Splitting at the line feed leaves the carriage return of a Windows line ending in place:
        // "%Hair\r" would give a name that equals no category.
        if (line.find('\r') != std::string_view::npos) {
            problems.push_back("lock header " + QuoteForLog(line) + " holds a carriage return, which becomes part of its name");
        }
        // Drops the first character whatever it is, so " %Hair" is reported above and yields
        // "%Hair".
        names.emplace_back(line.substr(1));
    }
    return names;
}

// An empty result has always added its problem already, so callers can skip the document without
// reporting it again.
std::optional<nlohmann::json> LoadJson(std::string_view path, std::vector<std::string>& problems) {
    const auto text = Resources::LoadText(path);
    if (!text) {
        problems.push_back(std::string(path) + ": cannot load");
        return std::nullopt;
    }
    // With exceptions switched off, broken text gives a discarded value instead of a throw that
    // would end the whole check.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        problems.push_back(std::string(path) + ": not valid JSON");
        return std::nullopt;
    }
    return document;
}

// Checks that the member is a filled object whose entries each have numeric x, y, w and h. An
// empty object counts as missing, because a table without entries would otherwise pass unnoticed.
void RequireRectangles(const nlohmann::json& document, std::string_view path, std::string_view member,
                       std::vector<std::string>& problems) {
    const auto found = document.find(member);
    if (found == document.end() || !found->is_object() || found->empty()) {
        problems.push_back(std::string(path) + ": no \"" + std::string(member) + "\" rectangles");
        return;
    }
    for (const auto& entry : found->items()) {
        const std::string& name = entry.key();
        const auto& rectangle = entry.value();
        static constexpr std::array<const char*, 4> keys = {"x", "y", "w", "h"};
        // The order matters: contains() comes before the lookup because operator[] on a const
        // object requires the key to exist.
        const bool isRectangle = rectangle.is_object() && std::all_of(keys.begin(), keys.end(), [&](const char* key) {
            return rectangle.contains(key) && rectangle[key].is_number();
        });
        if (!isRectangle) problems.push_back(std::string(path) + ": " + std::string(member) + "." + name + " is not an x, y, w, h rectangle");
    }
}

bool IsOggFile(const std::filesystem::path& file) {
    std::array<char, 4> magic{};
    std::ifstream stream(file, std::ios::binary);
    // A file shorter than four bytes, or one that did not open, leaves the stream failed, so the
    // test below answers false without trusting the buffer.
    stream.read(magic.data(), magic.size());
    return stream && std::string_view(magic.data(), magic.size()) == "OggS";
}

// Reports at most one problem per sound: wrong type, no file, or wrong format. The name serves
// only as a label in the message, so callers also pass "(default)" and "shout".
void RequireSoundFile(std::string_view name, const nlohmann::json& path, std::vector<std::string>& problems) {
    if (!path.is_string()) {
        problems.push_back("sound " + std::string(name) + ": its path is not a text");
        return;
    }
    // Reading the text is valid only after the type test above, since get throws on any other JSON
    // type.
    const auto file = Resources::ResolveFile(path.get<std::string>(), ResourceKind::Audio);
    if (!file) {
        problems.push_back("sound " + std::string(name) + ": " + path.get<std::string>() + " resolves to no audio file");
    } else if (!IsOggFile(*file)) {
        problems.push_back("sound " + std::string(name) + ": " + file->string() + " is not an OGG file");
    }
}

// A painted pixel of a design outside the face's oval (rig/face.json, top-left origin), if any:
// there the paint would lie over the outline, the ears or the hair.
std::optional<std::string> PaintOutsideFace(const Texture& design, const nlohmann::json& oval) {
    // The oval must be a JSON object, because value() throws on other types; the caller tests that
    // first. Its numbers are used as pixels of the design, with no scaling.
    const double radiusX = oval.value("w", 0.0) / 2.0;
    const double radiusY = oval.value("h", 0.0) / 2.0;
    const double centreX = oval.value("x", 0.0) + radiusX;
    const double centreY = oval.value("y", 0.0) + radiusY;
    const auto pixels = design.Pixels();
    for (int row = 0; row < design.Height(); ++row) {
        // Texture rows run from the bottom up, the rig's from the top down. In a design 512 high,
        // row 0 is 511.5 from the top and row 511 is 0.5; the half aims at the pixel's centre.
        const double fromTop = design.Height() - 1 - row + 0.5;
        for (int x = 0; x < design.Width(); ++x) {
            const std::size_t alpha = (static_cast<std::size_t>(row) * static_cast<std::size_t>(design.Width()) +
                                       static_cast<std::size_t>(x)) * 4 + 3;
            if (pixels[alpha] == 0) continue;
            // Distances are measured in radii, so the ellipse becomes a unit circle. With x 100
            // and w 200 the centre is 200 and the radius 100; pixel 310 gives u = 1.105 and is
            // outside at any height.
            const double u = (x + 0.5 - centreX) / radiusX;
            const double v = (fromTop - centreY) / radiusY;
            if (u * u + v * v > 1.0) {
                // The first such pixel ends the search, so a design gets one message and not
                // thousands.
                return "paint at (" + std::to_string(x) + ", " + std::to_string(static_cast<int>(fromTop)) +
                       ") lies outside the face";
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Takes each item through the steps that lead from an outfit slot to a picture: write the
// reference, parse it back, build the path, and look for a visible sprite there.
std::vector<std::string> ContentCheck::ItemSprites(const SalonCatalogue& catalogue) {
    std::vector<std::string> problems;
    for (const Category& category : catalogue.categories) {
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            const Item& item = category.items[position];
            const ItemReference written{.categoryName = category.name,
                                        .textureName = item.textureName,
                                        .position = catalogue.SpritePosition(item, static_cast<int>(position))};
            // Go through the text an outfit slot holds, as later scenes read it.
            const ParseOutcome<ItemReference> reference = ItemReference::Parse(written.Text());
            if (!reference.value) {
                problems.push_back(Describe(catalogue, category, position) + ": " + reference.error);
                // Without a parsed reference there is no path or position to look up.
                continue;
            }
            // Built from the parsed values, so a name that writing and parsing would alter shows
            // up here as a missing sheet.
            const std::string path = SalonCatalogue::ItemPath(reference.value->categoryName, reference.value->textureName);
            std::vector<std::string> found = {SpriteProblem(path, reference.value->position)};
            // A symmetric pair takes two neighbouring sprites of one sheet: position 4 needs both
            // 4 and 5.
            if (item.isSymmetricPair) found.push_back(SpriteProblem(path, reference.value->position + 1));
            // A split pair keeps its second half in another texture, at the same position as the
            // first.
            if (item.isSplitPair) {
                found.push_back(SpriteProblem(SalonCatalogue::ItemPath(category.name, item.splitTextureName), reference.value->position));
            }
            for (const std::string& problem : found) {
                // SpriteProblem answers with empty text for a good sprite, and those entries are
                // dropped here.
                if (!problem.empty()) problems.push_back(Describe(catalogue, category, position) + ": " + problem);
            }
        }
    }
    return problems;
}

// Holds each item of the design groups to three rules: the canvas size, a single sprite per
// texture, and no paint outside the face's oval.
std::vector<std::string> ContentCheck::FacePaintDesigns(const SalonCatalogue& catalogue) {
    std::vector<std::string> problems;
    const auto face = LoadJson("rig/face", problems);
    // A missing landmarks table or oval ends as null here. That is reported once, and the designs
    // are still checked for size and sprite count, only without the oval.
    const nlohmann::json oval = face ? face->value("landmarks", nlohmann::json::object()).value("faceOval", nlohmann::json())
                                     : nlohmann::json();
    if (!oval.is_object()) problems.push_back("rig/face.json: no faceOval landmark to hold the designs against");
    for (const CategoryIndex& mapping : catalogue.categoriesMappings) {
        // Only groups 0 to FacePaintDesignGroups - 1 are held to these rules.
        if (mapping.index < 0 || mapping.index >= FacePaintDesignGroups) continue;
        const auto found = FindCategory(catalogue.categories, mapping.categoryName);
        // Skipped without a word because CategoriesAndGroups reports mappings that name an unknown
        // category.
        if (!found) continue;
        const Category& category = catalogue.categories[*found];
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            const std::string path = SalonCatalogue::ItemPath(category.name, category.items[position].textureName);
            const auto texture = Resources::LoadTexture(path);
            if (!texture) {
                problems.push_back(Describe(catalogue, category, position) + ": " + path + ": no design texture");
                continue;
            }
            // Checking goes on after a wrong size. The oval is not scaled to the texture, so such
            // a design may also be reported for paint outside the face.
            if (texture->Width() != FaceCanvasSide || texture->Height() != FaceCanvasSide) {
                problems.push_back(Describe(catalogue, category, position) + ": " + path + " is " +
                                   std::to_string(texture->Width()) + " x " + std::to_string(texture->Height()) +
                                   ", a design must be 512 x 512");
            }
            if (Resources::LoadAllSprites(path).size() != 1) {
                problems.push_back(Describe(catalogue, category, position) + ": " + path + " is a sheet, a design must be one texture");
            }
            if (oval.is_object()) {
                if (auto outside = PaintOutsideFace(*texture, oval)) {
                    problems.push_back(Describe(catalogue, category, position) + ": " + path + ": " + *outside);
                }
            }
        }
    }
    return problems;
}

// Checks that group numbers and item numbers agree with their list positions, and that each group
// leads to a category with at least one item.
std::vector<std::string> ContentCheck::CategoriesAndGroups(const SalonCatalogue& catalogue) {
    std::vector<std::string> problems;
    const std::string salon(SalonCatalogue::Name(catalogue.salon));
    if (catalogue.categoriesMappings.empty()) problems.push_back(salon + ": no group mappings");
    for (std::size_t position = 0; position < catalogue.categoriesMappings.size(); ++position) {
        const CategoryIndex& mapping = catalogue.categoriesMappings[position];
        // Group n has to stand at position n: a mapping numbered 3 at position 2 is reported.
        if (mapping.index != static_cast<int>(position)) {
            problems.push_back(salon + " mapping at list position " + std::to_string(position) + " (" + mapping.categoryName +
                               ") has group number " + std::to_string(mapping.index));
        }
        const auto found = FindCategory(catalogue.categories, mapping.categoryName);
        if (!found) {
            problems.push_back(salon + " group " + std::to_string(mapping.index) + " names category " +
                               QuoteForLog(mapping.categoryName) + ", which " + std::string(SalonCatalogue::DefinitionsPath(catalogue.salon)) +
                               " does not define");
        } else if (catalogue.categories[*found].items.empty()) {
            problems.push_back(salon + " category " + mapping.categoryName + " has no items, so its group has no preview");
        }
    }
    // The emptiness test comes first because front() on an empty list is undefined.
    if (catalogue.salon == Salon::DressUp &&
        (catalogue.categoriesMappings.empty() || catalogue.categoriesMappings.front().categoryName != "Hair")) {
        problems.push_back("dress-up group 0 must be the category Hair: the salon treats that group as the hair styles");
    }
    for (const Category& category : catalogue.categories) {
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            // Items numbered 0, 2, 3 are reported at positions 1 and 2, so a single gap yields a
            // message for each item after it.
            if (category.items[position].index != static_cast<int>(position)) {
                problems.push_back(Describe(catalogue, category, position) + " is numbered " +
                                   std::to_string(category.items[position].index) + ": its lock status and button would belong to another item");
            }
        }
    }
    return problems;
}

// Pass all catalogues that share the lock text. A header is accepted if any of them has the
// category, so leaving out a salon makes its headers look unknown.
std::vector<std::string> ContentCheck::LockSections(std::string_view lockConfiguration,
                                                    const std::vector<const SalonCatalogue*>& catalogues) {
    std::vector<std::string> problems;
    std::set<std::string> categoryNames;
    for (const SalonCatalogue* catalogue : catalogues) {
        for (const Category& category : catalogue->categories) categoryNames.insert(category.name);
    }
    for (const std::string& header : HeaderNames(lockConfiguration, problems)) {
        if (categoryNames.count(header) == 0) problems.push_back("lock header %" + header + " names no category");
        for (const std::string& category : categoryNames) {
            // The clash goes one way: header "HairBand" contains category "Hair" and is reported,
            // while header "Hair" does not contain "HairBand". An exact match is the intended one.
            if (category != header && header.find(category) != std::string::npos) {
                problems.push_back("lock header %" + header + " also selects category " + category + ", whose name it contains");
            }
        }
    }
    // The statuses are read through ItemLockConfiguration and not from the headers collected
    // above, so its own way of matching sections decides the counts.
    const ItemLockConfiguration configuration{std::string(lockConfiguration)};
    for (const SalonCatalogue* catalogue : catalogues) {
        for (const Category& category : catalogue->categories) {
            const std::string what = std::string(SalonCatalogue::Name(catalogue->salon)) + " category " + category.name;
            const std::vector<int> statuses = configuration.LoadItemsLockConfiguration(category.name);
            // Too many statuses are as wrong as too few: 12 items need exactly 12.
            if (statuses.size() != category.items.size()) {
                problems.push_back(what + " has " + std::to_string(statuses.size()) + " lock statuses for " +
                                   std::to_string(category.items.size()) + " items");
            }
            if (!statuses.empty() && statuses.front() == 1) {
                problems.push_back(what + ": its first item is locked, but it is the group's preview and must be free");
            }
            for (std::size_t position = 0; position < statuses.size(); ++position) {
                if (statuses[position] != 0 && statuses[position] != 1) {
                    problems.push_back(what + " status " + std::to_string(position) + " is " + std::to_string(statuses[position]) +
                                       ": only 0 (free) and 1 (video) are meant");
                }
            }
        }
    }
    return problems;
}

// Finds exclusions that have no effect, because their category is not offered or no item uses the
// texture.
std::vector<std::string> ContentCheck::Exclusions(const SalonCatalogue& catalogue) {
    std::vector<std::string> problems;
    const std::vector<std::string> wanted = catalogue.WantedCategories();
    // The reader wants a source of lock statuses. Only texture names matter here, so it gets one
    // that returns none.
    const FacePaintDefinitionsReader reader([](const std::string&) { return std::vector<int>{}; });
    // Read afresh with an empty exclusion list, since an excluded texture has to be present here
    // to be recognised as used.
    const std::vector<Category> everything = reader.LoadItemsDeffinitions(catalogue.definitionsText, wanted, {});
    for (const ExcludeItems& exclusion : catalogue.texturesToExclude) {
        const auto found = FindCategory(everything, exclusion.categoryName);
        if (!found) {
            problems.push_back("texturesToExclude names category " + QuoteForLog(exclusion.categoryName) + ", which the salon does not offer");
            continue;
        }
        const std::vector<Item>& items = everything[*found].items;
        for (const std::string& texture : exclusion.textureName) {
            const bool isUsed = std::any_of(items.begin(), items.end(), [&](const Item& item) { return item.textureName == texture; });
            if (!isUsed) {
                problems.push_back("texturesToExclude leaves out " + SalonCatalogue::ItemPath(exclusion.categoryName, texture) +
                                   ", but no item of that category uses it");
            }
        }
    }
    return problems;
}

// Compares the table with SoundNames in both directions, then checks the default sound, the shouts
// and the loop list. Only a missing table ends it early, because the later checks look names up in
// it.
std::vector<std::string> ContentCheck::SoundTable(std::string_view soundsJson) {
    std::vector<std::string> problems;
    const nlohmann::json document = nlohmann::json::parse(soundsJson, nullptr, false);
    if (document.is_discarded() || !document.contains("sounds") || !document["sounds"].is_object()) {
        return {"Sounds/sounds.json: no \"sounds\" table"};
    }
    const nlohmann::json& sounds = document["sounds"];
    for (const std::string_view name : SoundNames) {
        const auto found = sounds.find(name);
        if (found == sounds.end()) {
            problems.push_back("sound " + std::string(name) + ": missing from Sounds/sounds.json");
        } else {
            RequireSoundFile(name, *found, problems);
        }
    }
    // The reverse direction catches spelling: a key "Button" gives two messages, "button" missing
    // above and "Button" unknown here.
    for (const auto& [name, path] : sounds.items()) {
        if (std::find(SoundNames.begin(), SoundNames.end(), name) == SoundNames.end()) {
            problems.push_back("sound " + name + ": not a name the game asks for (names are case-sensitive)");
        }
    }
    if (document.contains("default")) {
        RequireSoundFile("(default)", document["default"], problems);
    } else {
        problems.push_back("Sounds/sounds.json: no \"default\" sound");
    }
    const auto shouts = document.find("shouts");
    if (shouts == document.end() || !shouts->is_array() || shouts->empty()) {
        problems.push_back("Sounds/sounds.json: the shout list is empty, but a shout picks one of its clips");
    } else {
        for (const nlohmann::json& shout : *shouts) RequireSoundFile("shout", shout, problems);
    }
    // A missing loop list is allowed and reads as empty. Entries are names from the table, not
    // paths.
    for (const nlohmann::json& looped : document.value("loop", nlohmann::json::array())) {
        if (!looped.is_string() || !sounds.contains(looped.get<std::string>())) {
            problems.push_back("Sounds/sounds.json: loop entry " + looped.dump() + " is not a sound of the table");
        }
    }
    return problems;
}

// The two rig files are checked independently, so one that cannot be loaded does not hide problems
// in the other.
std::vector<std::string> ContentCheck::RigFiles() {
    std::vector<std::string> problems;
    if (const auto face = LoadJson("rig/face", problems)) {
        // value() returns a copy, and binding it to a const reference keeps that copy alive to the
        // end of the block. A missing width or height then reads as 0 and is reported.
        const nlohmann::json& canvas = face->value("canvas", nlohmann::json::object());
        if (canvas.value("width", 0) != FaceCanvasSide || canvas.value("height", 0) != FaceCanvasSide) {
            problems.push_back("rig/face.json: the canvas is not 512 x 512");
        }
        RequireRectangles(*face, "rig/face.json", "landmarks", problems);
        RequireRectangles(*face, "rig/face.json", "closeUpScreen", problems);
    }
    if (const auto body = LoadJson("rig/body", problems)) {
        RequireRectangles(*body, "rig/body.json", "parts", problems);
        RequireRectangles(*body, "rig/body.json", "slots", problems);
        const nlohmann::json parts = body->value("parts", nlohmann::json::object());
        const nlohmann::json slots = body->value("slots", nlohmann::json::object());
        for (const nlohmann::json& entry : body->value("drawOrder", nlohmann::json::array())) {
            // An entry that is not text is turned into its JSON form, so it can be looked up and
            // named in the message instead of throwing.
            const std::string name = entry.is_string() ? entry.get<std::string>() : entry.dump();
            // faceMask is accepted by name alone, without an entry in either table.
            const bool isKnown = name == "faceMask" || parts.contains(name) || slots.contains(name);
            if (!isKnown) problems.push_back("rig/body.json: drawOrder names " + name + ", which is neither a part nor a slot");
        }
        if (body->value("drawOrder", nlohmann::json::array()).empty()) problems.push_back("rig/body.json: no drawOrder");
    }
    return problems;
}

// Reports entries below the root whose real location lies elsewhere, such as symbolic links that
// lead out, and links that lead nowhere. The root itself must exist, or canonical throws.
std::vector<std::string> ContentCheck::EscapingFiles(const std::filesystem::path& root) {
    std::vector<std::string> problems;
    // Both sides of the later comparison have to be resolved. A root reached through a link would
    // otherwise make its own files look foreign.
    const std::filesystem::path canonicalRoot = std::filesystem::canonical(root);
    // By default the iterator does not descend into linked directories, so such a link is judged
    // by its own target and its contents are not walked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(canonicalRoot)) {
        std::error_code error;
        // The overload with an error code turns a dangling link into a reported problem, where the
        // throwing one would end the walk.
        const std::filesystem::path target = std::filesystem::canonical(entry.path(), error);
        if (error) {
            problems.push_back(entry.path().string() + ": does not resolve (" + error.message() + ")");
        } else if (!ResourcePath::IsUnder(canonicalRoot, target)) {
            problems.push_back(entry.path().string() + ": resolves to " + target.string() + ", outside the assets");
        }
    }
    return problems;
}

// Estimates the memory that the items' textures take once decoded, at four bytes a pixel: a 512 x
// 512 texture counts 1,048,576 bytes.
std::uint64_t ContentCheck::DecodedItemBytes(const SalonCatalogue& catalogue) {
    // A set, because many items can share one sheet, which must be counted once.
    std::set<std::string> paths;
    for (const Category& category : catalogue.categories) {
        for (const Item& item : category.items) {
            paths.insert(SalonCatalogue::ItemPath(category.name, item.textureName));
            if (item.isSplitPair) paths.insert(SalonCatalogue::ItemPath(category.name, item.splitTextureName));
        }
    }
    std::uint64_t bytes = 0;
    for (const std::string& path : paths) {
        // A texture that does not load adds nothing, so the sum is meaningful only when
        // ItemSprites finds no missing ones.
        if (const auto texture = Resources::LoadTexture(path)) {
            // Widened to 64 bits before multiplying, so that large textures cannot overflow int.
            bytes += static_cast<std::uint64_t>(texture->Width()) * static_cast<std::uint64_t>(texture->Height()) * 4;
        }
    }
    return bytes;
}

}  // namespace pelmora
