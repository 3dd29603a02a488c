#include "rules/ItemReference.h"

#include <vector>

namespace pelmora {

std::string ItemReference::Text() const { return categoryName + "#" + textureName + "#" + std::to_string(position); }

ParseOutcome<ItemReference> ItemReference::Parse(std::string_view text) {
    using Outcome = ParseOutcome<ItemReference>;
    if (text.empty()) return Outcome::Nothing();
    const std::vector<std::string_view> fields = SplitFields(text, '#');
    if (fields.size() != 3) {
        return Outcome::Failure("item reference " + QuoteForLog(text) + " has " + std::to_string(fields.size()) +
                                " \"#\" fields instead of 3");
    }
    const std::optional<int> position = ParseDecimal(fields[2]);
    if (!position) return Outcome::Failure("item reference " + QuoteForLog(text) + " has no number for its sprite position");
    if (*position < 0) return Outcome::Failure("item reference " + QuoteForLog(text) + " has a negative sprite position");
    return Outcome::Success(ItemReference{
        .categoryName = std::string(fields[0]), .textureName = std::string(fields[1]), .position = *position});
}

}  // namespace pelmora
