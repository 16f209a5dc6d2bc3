// The game folder's lock on a POSIX system: flock on the lock file. The lock belongs to the open
// file, which O_CLOEXEC keeps from the programs the game starts.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/folder_lock.h"

namespace rg {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::string file = (folder / kFolderLockFile).string();
    // Never through a link, and never waiting on a FIFO put in the file's place. A folder this
    // process may not write still has its lock taken on the file that is there (flock needs no
    // right to write).
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        fd = ::open(file.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno == ENOENT) {
            state_ = FolderLockState::unwritable;
            return;
        }
    }
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "not a regular file";
        ::close(fd);
        return;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        if (errno == EWOULDBLOCK)
            state_ = FolderLockState::in_use;
        else
            error_ = std::strerror(errno);
        ::close(fd);
        return;
    }
    handle_ = fd;
    state_ = FolderLockState::held;
}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go.
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace rg
