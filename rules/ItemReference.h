#pragma once
// What an outfit slot of the game state holds: "category#texture#position", the sprite at
// `position` of "Items/<category>/<texture>". The empty text means nothing is worn there.

#include "rules/TextFields.h"

#include <string>
#include <string_view>

namespace pelmora {

struct ItemReference {
    std::string categoryName;
    std::string textureName;
    int position = 0;

    // A name holding "#" cannot be told apart from the separators, so its text does not read back.
    std::string Text() const;

    // No value and no error for the empty text; an error, with the reason, for a text that is not
    // exactly three fields ending in a position that is not a non-negative number.
    static ParseOutcome<ItemReference> Parse(std::string_view text);

    bool operator==(const ItemReference&) const = default;
};

}  // namespace pelmora
