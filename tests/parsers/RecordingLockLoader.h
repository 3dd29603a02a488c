#pragma once
// Lock statuses from a real lock configuration, remembering which categories were asked for.

#include "rules/ItemDefinitionsReader.h"
#include "rules/ItemLockConfiguration.h"

#include <string>
#include <vector>

namespace pelmora {

struct RecordingLockLoader {
    ItemLockConfiguration configuration;
    std::vector<std::string> categoriesAsked;

    explicit RecordingLockLoader(std::string text) : configuration(std::move(text)) {}

    LockStatusesLoader Loader() {
        return [this](const std::string& category) {
            categoriesAsked.push_back(category);
            return configuration.LoadItemsLockConfiguration(category);
        };
    }
};

}  // namespace pelmora
