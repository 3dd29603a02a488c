#pragma once
// The small pieces every catalogue text and host message shares: splitting at a separator and
// reading numbers and flags the way the content team writes them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// Every separator splits, so "a__b" has an empty middle field and the empty text is one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// The lines of a text split at each line feed, with the carriage return that ends a line dropped,
// so a file saved with CRLF line endings reads as one saved with LF. An empty line stays empty.
std::vector<std::string_view> SplitLines(std::string_view text);

// A decimal integer with an optional sign; white space around it is ignored. A value outside the
// 32-bit range is no number at all rather than a wrapped one.
std::optional<int> ParseDecimal(std::string_view text);

// "True" or "False" in any letter case, white space around it ignored.
std::optional<bool> ParseFlag(std::string_view text);

// The text in double quotes for a log line, shortened so a runaway line cannot flood the log.
std::string QuoteForLog(std::string_view text);

// What reading a text gave: a value, nothing (where nothing is a valid answer), or why it failed.
template <typename T>
struct ParseOutcome {
    std::optional<T> value;
    std::string error;

    static ParseOutcome Success(T found) { return {.value = std::move(found), .error = {}}; }
    static ParseOutcome Nothing() { return {}; }
    static ParseOutcome Failure(std::string reason) { return {.value = std::nullopt, .error = std::move(reason)}; }
    bool IsError() const { return !error.empty(); }
};

}  // namespace pelmora
