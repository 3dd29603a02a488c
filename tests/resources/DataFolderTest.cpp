/*
 * Checks the order in which the data folder is chosen: an override, then an absolute
 * XDG_DATA_HOME, then .local/share under HOME. The path is asked for again after each change, so
 * an answer kept from an earlier call would fail. The variables go back when their guards leave
 * scope, while the override is cleared by hand.
 */
#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace pelmora {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* variableName, const char* value) : name(variableName) {
        // Copied, because a later setenv may invalidate the pointer. An unset variable stays
        // nullopt, which keeps it apart from an empty one.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not copied, so the text must outlive the guard; string literals do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataFolderTest, FollowsXdgThenHomeAndTheOverrideWins) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", "/var/data");
        EXPECT_EQ(DataFolder::Path(), "/var/data/pelmora");
    }
    for (const char* ignored : {"relative/data", "", static_cast<const char*>(nullptr)}) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/pelmora");
    }
    DataFolder::SetOverride("/tmp/run-data");
    EXPECT_EQ(DataFolder::Path(), "/tmp/run-data");
    DataFolder::SetOverride({});
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/pelmora");
}

}  // namespace
}  // namespace pelmora
