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
    explicit ItemLockConfiguration(std::string text);

    // The statuses of the item lines in every section whose header name contains `category`,
    // in file order. A malformed item line in such a section is logged and skipped.
    std::vector<int> LoadItemsLockConfiguration(std::string_view category) const;

private:
    std::string text;
};

}  // namespace pelmora
