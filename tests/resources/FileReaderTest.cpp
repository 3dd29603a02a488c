/*
 * Reads small files under a size limit and checks that each result carries either the bytes or the
 * reason for their absence.
 */
#include "engine/resources/FileReader.h"

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

using namespace std::string_literals;

TEST(FileReader, ReadsExactBytesUpToTheLimitAndSaysWhyItDoesNot) {
    TemporaryFolder folder;
    // The s suffix keeps what follows the NUL, 15 bytes in all. A limit of 15 succeeds, and 14
    // fails with both numbers in the message.
    const std::string bytes = "line\r\nnul\0byte\n"s;
    const auto file = folder.Write("data.txt", bytes);

    const FileRead whole = FileReader::ReadAll(file, bytes.size());
    ASSERT_TRUE(whole.bytes) << whole.failure;
    EXPECT_EQ(*whole.bytes, bytes);

    const FileRead tooLarge = FileReader::ReadAll(file, bytes.size() - 1);
    EXPECT_FALSE(tooLarge.bytes);
    EXPECT_TRUE(tooLarge.isTooLarge);
    EXPECT_EQ(tooLarge.failure,
              std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(bytes.size() - 1) + " allowed");

    const FileRead missing = FileReader::ReadAll(folder.Path() / "missing.txt", 100);
    EXPECT_FALSE(missing.bytes);
    EXPECT_FALSE(missing.isTooLarge);
    EXPECT_EQ(missing.failure, "No such file or directory");

    // An empty file is a success even with a limit of 0: the optional is set and its content is
    // empty.
    const FileRead empty = FileReader::ReadAll(folder.Write("empty.txt", ""), 0);
    ASSERT_TRUE(empty.bytes);
    EXPECT_TRUE(empty.bytes->empty());
}

}  // namespace
}  // namespace pelmora
