/*
 * Turns sheet metadata into sprites that have rects but no texture yet. Parse checks the document
 * as a whole, then passes the entries in list order to ReadEntry, which validates one and fills
 * the sprite it was given. Errors travel as text: ReadEntry returns a fragment, Parse puts the
 * entry's position in front of it, and an empty string means success. The first bad entry ends the
 * parse with no sprites.
 */
#include "engine/resources/SpriteSheet.h"

#include "engine/resources/JsonInteger.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace pelmora {
namespace {

using Json = nlohmann::json;

// Fills one sprite from its entry, or says what is wrong with it.
std::string ReadEntry(const Json& entry, int imageWidth, int imageHeight, Sprite& sprite) {
    // The wording of these messages continues "sprite 3 ", which Parse prepends. The sprite may be
    // half filled when one is returned, so the caller must discard it.
    if (!entry.is_object()) return "is not an object";
    int box[4] = {};
    const char* const boxNames[4] = {"x", "y", "w", "h"};
    for (int index = 0; index < 4; ++index) {
        const auto found = entry.find(boxNames[index]);
        if (found == entry.end()) return std::string("has no \"") + boxNames[index] + "\"";
        const auto number = JsonInteger(*found);
        if (!number) return std::string("\"") + boxNames[index] + "\" is not a whole number";
        box[index] = *number;
    }
    const auto [x, y, width, height] = box;
    if (width <= 0 || height <= 0) return "has a size that is not positive";
    // 64-bit sums: x + w must not wrap before it is compared.
    if (x < 0 || y < 0 || std::int64_t{x} + width > imageWidth || std::int64_t{y} + height > imageHeight) {
        return "lies outside the " + std::to_string(imageWidth) + "x" + std::to_string(imageHeight) + " image";
    }
    // Flips from y down to y up: in a 512-high image, y = 0 with h = 160 becomes storage row 512 -
    // 160 = 352. The bounds check above keeps the result from going negative.
    sprite.rect = {x, imageHeight - (y + height), width, height};

    // Without a name the sprite keeps the one Parse gave it before this call.
    if (const auto name = entry.find("name"); name != entry.end()) {
        if (!name->is_string()) return "has a \"name\" that is not text";
        sprite.name = name->get<std::string>();
    }
    if (const auto pivot = entry.find("pivot"); pivot != entry.end()) {
        if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() || !(*pivot)[1].is_number()) {
            return "has a \"pivot\" that is not two numbers";
        }
        const double pivotX = (*pivot)[0].get<double>();
        const double pivotY = (*pivot)[1].get<double>();
        // Finite is the one limit on the value: a pivot outside 0 to 1 is accepted and places the
        // point off the sprite.
        if (!std::isfinite(pivotX) || !std::isfinite(pivotY)) return "has a \"pivot\" that is not finite";
        sprite.pivotX = static_cast<float>(pivotX);
        sprite.pivotY = static_cast<float>(pivotY);
    }
    if (const auto border = entry.find("border"); border != entry.end()) {
        if (!border->is_array() || border->size() != 4) return "has a \"border\" that is not four numbers";
        int sides[4] = {};
        for (std::size_t index = 0; index < 4; ++index) {
            const auto number = JsonInteger((*border)[index]);
            if (!number || *number < 0) return "has a \"border\" that is not four whole numbers >= 0";
            sides[index] = *number;
        }
        const auto [left, bottom, right, top] = sides;
        // Opposite borders may meet but not overlap: on a width of 128, 64 + 64 passes and 65 + 64
        // is refused. The sums are 64-bit because two large ints could overflow.
        if (std::int64_t{left} + right > width || std::int64_t{bottom} + top > height) {
            return "has a \"border\" wider than the sprite";
        }
        sprite.borderLeft = left;
        sprite.borderBottom = bottom;
        sprite.borderRight = right;
        sprite.borderTop = top;
    }
    return {};
}

}  // namespace

SpriteSheet::Parsed SpriteSheet::Parse(std::string_view metadata, int imageWidth, int imageHeight,
                                       std::string_view defaultName) {
    // Checked before parsing, so oversized text never gets built into a document in memory.
    if (metadata.size() > MaximumMetadataBytes) {
        return {.sprites = {}, .error = "metadata larger than " + std::to_string(MaximumMetadataBytes) + " bytes"};
    }
    Json document;
    try {
        document = Json::parse(metadata.begin(), metadata.end());
    } catch (const Json::exception& problem) {
        return {.sprites = {}, .error = std::string("malformed JSON: ") + problem.what()};
    }
    if (!document.is_object()) return {.sprites = {}, .error = "top level is not an object"};
    const auto list = document.find("sprites");
    if (list == document.end() || !list->is_array()) return {.sprites = {}, .error = "no \"sprites\" list"};
    // Refusing an empty list means a result without an error holds at least one sprite.
    if (list->empty()) return {.sprites = {}, .error = "the \"sprites\" list is empty"};

    Parsed parsed;
    parsed.sprites.reserve(list->size());
    for (std::size_t position = 0; position < list->size(); ++position) {
        Sprite sprite;
        // Set before ReadEntry so that an entry's own name can replace it; positions count from 0,
        // so "hat" gives "hat_0" first.
        sprite.name = std::string(defaultName) + "_" + std::to_string(position);
        const std::string problem = ReadEntry((*list)[position], imageWidth, imageHeight, sprite);
        // Returns a fresh result, dropping the sprites already collected, so callers never see
        // part of a sheet.
        if (!problem.empty()) return {.sprites = {}, .error = "sprite " + std::to_string(position) + " " + problem};
        parsed.sprites.push_back(std::move(sprite));
    }
    return parsed;
}

}  // namespace pelmora
