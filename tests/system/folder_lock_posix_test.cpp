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

// posix_spawnp takes the environment as an argument, and POSIX leaves it to the program to declare
// this variable.
extern char** environ;

namespace rg {
namespace {

TEST(FolderLock, AKilledHoldersLockIsGone) {
    TestWorld t;
    // The child writes one byte here after its attempt to lock, so the parent's read waits until
    // the lock is really taken. Without it the parent could try first and find the folder free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Made after the fork, so the lock belongs to the child alone. SIGKILL ends the child
        // inside pause() and no destructor runs, which leaves the release to the system.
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
    // waitpid has returned by now, so the child's descriptors are closed and the result does not
    // depend on timing.
    EXPECT_EQ(FolderLock(t.dir).state(), FolderLockState::held);
}

TEST(FolderLock, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt) {
    TestWorld t;
    // An optional lets the test drop the lock at a chosen moment, while the started program is
    // still running.
    std::optional<FolderLock> lock(std::in_place, t.dir);
    ASSERT_TRUE(lock->held());
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    pid_t pid = 0;
    // No file actions are passed, so a lock descriptor without close-on-exec would be inherited by
    // sleep and could keep the folder locked for its 30 seconds.
    ASSERT_EQ(::posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
    lock.reset();
    EXPECT_EQ(FolderLock(t.dir).state(), FolderLockState::held);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST(FolderLock, ALinkInTheLockFilesPlaceIsNotFollowed) {
    TestWorld t;
    // This file is never created, so the link dangles. An open that followed it and created its
    // target would leave a file here, which the last check would find.
    const auto outside = t.dir.parent_path() / (t.dir.filename().string() + "-outside.lock");
    std::filesystem::create_symlink(outside, t.dir / kFolderLockFile);
    FolderLock lock(t.dir);
    EXPECT_EQ(lock.state(), FolderLockState::failed);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

// The state a process that may not write `dir` finds (root may write any folder: the attempt runs
// in a child that has become another user).
FolderLockState state_without_write_right(const std::filesystem::path& dir) {
    if (::geteuid() != 0) return FolderLock(dir).state();
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return FolderLockState::failed;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
        const char c = static_cast<char>(FolderLock(dir).state());
        ::_exit(::write(pipe_fds[1], &c, 1) == 1 ? 0 : 1);
    }
    char c = static_cast<char>(FolderLockState::failed);
    if (child < 0 || ::read(pipe_fds[0], &c, 1) != 1)
        c = static_cast<char>(FolderLockState::failed);
    ::waitpid(child, nullptr, 0);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    return static_cast<FolderLockState>(c);
}

TEST(FolderLock, AFolderThatCannotBeWrittenIsPlayedWithoutALock) {
    TestWorld t;
    std::filesystem::permissions(t.dir, std::filesystem::perms(0555));
    const FolderLockState state = state_without_write_right(t.dir);
    // The write right comes back before the checks, so the folder is left writable however they
    // turn out.
    std::filesystem::permissions(t.dir, std::filesystem::perms(0755));
    EXPECT_EQ(state, FolderLockState::unwritable);
    EXPECT_FALSE(std::filesystem::exists(t.dir / kFolderLockFile));
}

}  // namespace
}  // namespace rg
