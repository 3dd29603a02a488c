#pragma once
// The one optional argument of a named message: nothing, an int, a float, a bool or a text.
// Constructors are explicit per type so a string literal never turns into a bool.

#include <string>
#include <string_view>
#include <variant>

namespace pelmora {

enum class MessageArgumentKind { None, Int, Float, Bool, Text };

class MessageArgument {
public:
    MessageArgument() = default;
    MessageArgument(int number) : value(number) {}
    MessageArgument(float number) : value(number) {}
    // Double literals (0.5) are narrowed to the float the handlers take.
    MessageArgument(double number) : value(static_cast<float>(number)) {}
    MessageArgument(bool flag) : value(flag) {}
    MessageArgument(std::string text) : value(std::move(text)) {}
    MessageArgument(std::string_view text) : value(std::string(text)) {}
    MessageArgument(const char* text) : value(std::string(text)) {}

    MessageArgumentKind Kind() const { return static_cast<MessageArgumentKind>(value.index()); }
    // Each accessor requires the matching Kind(); use Kind() first.
    int AsInt() const { return std::get<int>(value); }
    float AsFloat() const { return std::get<float>(value); }
    bool AsBool() const { return std::get<bool>(value); }
    const std::string& AsText() const { return std::get<std::string>(value); }

private:
    std::variant<std::monostate, int, float, bool, std::string> value;
};

std::string_view MessageArgumentKindName(MessageArgumentKind kind);

}  // namespace pelmora
