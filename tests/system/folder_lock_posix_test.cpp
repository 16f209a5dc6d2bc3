// The game folder's lock on Linux: it dies with its process, however that ends, and a program
// the game starts (the browser) does not keep it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "system/folder_lock.h"
#include "test_world.h"

extern char** environ;

namespace rg {
namespace {

TEST(FolderLock, AKilledHoldersLockIsGone) {
    TestWorld t;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock(t.dir);
        const char c = lock.held() ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(FolderLock(t.dir).state(), FolderLockState::in_use);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(FolderLock(t.dir).state(), FolderLockState::held);
}

TEST(FolderLock, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt) {
    TestWorld t;
    std::optional<FolderLock> lock(std::in_place, t.dir);
    ASSERT_TRUE(lock->held());
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
    lock.reset();
    EXPECT_EQ(FolderLock(t.dir).state(), FolderLockState::held);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST(FolderLock, ALinkInTheLockFilesPlaceIsNotFollowed) {
    TestWorld t;
    const auto outside = t.dir.parent_path() / (t.dir.filename().string() + "-outside.lock");
    std::filesystem::create_symlink(outside, t.dir / kFolderLockFile);
    FolderLock lock(t.dir);
    EXPECT_EQ(lock.state(), FolderLockState::failed);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
}  // namespace rg
