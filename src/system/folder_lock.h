// One running program per game folder. Two programs on one folder would each keep a copy of the
// character in memory and save it over the other's, so a folder is locked for the whole run: an
// exclusive lock on a file of its own (`flock` in folder_lock_posix.cpp, `LockFileEx` in
// folder_lock_windows.cpp). The system drops the lock when the process ends, however it ends, so
// no stale lock outlives a crash or a kill.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rg {

// The lock's file in the game folder. It stays there between runs: removing it at the end would
// let a later start lock a new file of that name while another start still held the old one.
inline constexpr std::string_view kFolderLockFile = "ristgrad.lock";

// What an attempt to lock a game folder found.
enum class FolderLockState {
    held,  // this process holds the folder until the lock is let go
    // This process may not write the folder, which has no lock file yet: nothing it can do
    // there clashes with another program (it can neither save nor remove a file), so it plays
    // without a lock.
    unwritable,
    in_use,  // another running program holds it (a second start of the game)
    failed,  // the lock's file could not be opened or locked: see error()
};

// The lock of one game folder, taken at once or not at all (it never waits), let go when the
// object goes. The file's handle is not inherited by the programs the game starts (a browser),
// which would otherwise keep the folder locked after the game has ended.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    FolderLockState state() const { return state_; }
    bool held() const { return state_ == FolderLockState::held; }
    // Whether the game may play in the folder: held, or nothing to guard.
    bool may_play() const { return held() || state_ == FolderLockState::unwritable; }
    // The system's words for a failure; empty otherwise.
    const std::string& error() const { return error_; }

  private:
    FolderLockState state_ = FolderLockState::failed;
    std::string error_;
    std::intptr_t handle_ = -1;  // the system's handle of the open lock file, while held
};

}  // namespace rg
