#include "rules/TextFields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace pelmora {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n\v\f";
constexpr std::size_t longestQuotedText = 80;

std::string_view TrimWhiteSpace(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(whiteSpace);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char left, char right) {
        const auto lower = [](char letter) { return (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter; };
        return lower(left) == lower(right);
    });
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = SplitFields(text, '\n');
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::optional<int> ParseDecimal(std::string_view text) {
    std::string_view digits = TrimWhiteSpace(text);
    const bool isNegative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // from_chars on an unsigned type refuses a second sign, so "+-5" is no number.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    const std::int64_t limit = isNegative ? -std::int64_t{std::numeric_limits<int>::min()} : std::numeric_limits<int>::max();
    if (magnitude > static_cast<std::uint64_t>(limit)) return std::nullopt;
    const std::int64_t value = isNegative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<int>(value);
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string_view word = TrimWhiteSpace(text);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    return std::nullopt;
}

std::string QuoteForLog(std::string_view text) {
    const bool isShortened = text.size() > longestQuotedText;
    std::string quoted(1, '"');
    quoted.append(text.substr(0, longestQuotedText));
    quoted.append(isShortened ? "...\"" : "\"");
    return quoted;
}

}  // namespace pelmora
