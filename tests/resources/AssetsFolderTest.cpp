/*
 * Builds small folder trees on disk and searches them for the one that holds the game's art.
 * Candidates are tried in the order given: the first that contains the required subfolders is the
 * result, and each one turned down before it leaves a line with its path, its label and the
 * reason. The fixture gives every test its own temporary folder.
 */
#include "engine/resources/AssetsFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

class AssetsFolderTest : public ::testing::Test {
protected:
    std::filesystem::path MakeAssets(const std::string& name) const {
        // A candidate with both subfolders is accepted. The first test makes only UI in "other",
        // so that it is refused for want of Items.
        for (const char* required : {"UI", "Items"})
            std::filesystem::create_directories(folder.Path() / name / required);
        return folder.Path() / name;
    }

    TemporaryFolder folder;
};

TEST_F(AssetsFolderTest, TheFirstFolderHoldingTheArtWinsAndEveryOneRefusedBeforeItSaysWhy) {
    folder.Write("file/assets", "not a folder");
    std::filesystem::create_directories(folder.Path() / "other/UI");
    const std::filesystem::path wanted = MakeAssets("installed");
    // As complete as the wanted folder but listed after it, so it must neither win nor appear
    // among the refusals.
    MakeAssets("later");
    const AssetsSearch search = AssetsFolder::Find({
        {"PELMORA_ASSETS", folder.Path() / "missing"},
        {"beside the executable", folder.Path() / "file/assets"},
        {"the installed data folder", folder.Path() / "other"},
        {"the installation's data folder", wanted},
        {"the source tree", folder.Path() / "later"},
    });
    ASSERT_EQ(search.folder, wanted);
    const std::vector<std::string> expected = {
        (folder.Path() / "missing").string() + " (PELMORA_ASSETS): not found",
        (folder.Path() / "file/assets").string() + " (beside the executable): not a folder",
        (folder.Path() / "other").string() + " (the installed data folder): no Items/ folder inside",
    };
    EXPECT_EQ(search.refusals, expected);
}

TEST_F(AssetsFolderTest, AFolderThePlayerMayNotReadIsNotReportedAsMissing) {
    // Permission bits do not stop root, so the locked folder would be accepted.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    const std::filesystem::path locked = MakeAssets("locked");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const AssetsSearch search = AssetsFolder::Find({{"the source tree", locked}});
    // Given back before the first assertion, since a failing ASSERT_EQ leaves the test at once and
    // would leave the folder unreadable.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_FALSE(search.folder);
    ASSERT_EQ(search.refusals.size(), 1u);
    EXPECT_NE(search.refusals[0].find("Permission denied"), std::string::npos) << search.refusals[0];
    EXPECT_NE(search.FailureText().find("tried: " + search.refusals[0]), std::string::npos) << search.FailureText();
}

}  // namespace
}  // namespace pelmora
