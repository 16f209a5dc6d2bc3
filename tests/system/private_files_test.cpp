// A private file on every system: made new in the user's private runtime folder, never over a
// name that is already there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "system/private_files.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(PrivateFiles, ThereIsAPrivateFolderAndItsFilesAreNew) {
    TestWorld t;
    const auto folder = private_runtime_folder(t.dir);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    // (a name of this test's own, though a left-over of an earlier run may have it)
    const auto file = *folder / ("ristgrad-test-" + t.dir.filename().string() + ".html");
    std::filesystem::remove(file);
    ASSERT_TRUE(write_private_file(file, "first"));
    EXPECT_FALSE(write_private_file(file, "second"));
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(text, "first");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace rg
