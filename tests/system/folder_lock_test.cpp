// The game folder's lock: one holder at a time, let go with its holder, and never taken through
// something that is not a plain file of the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "system/folder_lock.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(FolderLock, ASecondLockOfAHeldFolderFindsItInUseUntilTheFirstGoes) {
    TestWorld t;
    std::optional<FolderLock> first(std::in_place, t.dir);
    ASSERT_EQ(first->state(), FolderLockState::held) << first->error();
    EXPECT_TRUE(std::filesystem::is_regular_file(t.dir / kFolderLockFile));
    {
        FolderLock second(t.dir);
        EXPECT_EQ(second.state(), FolderLockState::in_use);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.error().empty());
    }
    // A refused attempt leaves the holder's lock as it was.
    EXPECT_EQ(FolderLock(t.dir).state(), FolderLockState::in_use);
    first.reset();
    FolderLock third(t.dir);
    EXPECT_EQ(third.state(), FolderLockState::held) << third.error();
}

TEST(FolderLock, AFolderInTheLockFilesPlaceIsAFailureNotAnotherHolder) {
    TestWorld t;
    std::filesystem::create_directory(t.dir / kFolderLockFile);
    FolderLock lock(t.dir);
    EXPECT_EQ(lock.state(), FolderLockState::failed);
    EXPECT_FALSE(lock.error().empty());
}

TEST(FolderLock, AMissingFolderCannotBeLocked) {
    TestWorld t;
    FolderLock lock(t.dir / "absent");
    EXPECT_EQ(lock.state(), FolderLockState::failed);
    EXPECT_FALSE(lock.error().empty());
}

}  // namespace
}  // namespace rg
