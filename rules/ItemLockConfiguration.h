#pragma once
// The item lock configuration: section by section, how each catalogue item is locked.
// Lines end at a line feed; "#" anywhere makes a comment, then "%" anywhere makes a header
// whose name is the line minus its first character; every other line is "name_status".

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class ItemLockConfiguration {
public:
    // `name` names the text in log lines: its file's name.
    explicit ItemLockConfiguration(std::string text, std::string name = "item lock configuration");

    // The statuses of the item lines in every section whose header name contains `category`,
    // in file order. A malformed item line in such a section is logged and skipped.
    std::vector<int> LoadItemsLockConfiguration(std::string_view category) const;
    // Whether a header selects `category`; without one all its items are free. The empty name
    // selects every section, so HasSectionFor("") tells a text with no section at all.
    bool HasSectionFor(std::string_view category) const;

private:
    std::string text;
    std::string name;
};

}  // namespace pelmora
