// Files on a POSIX system: replacing one (write beside it, fsync, rename over it, fsync the
// folder) and examining one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/files.h"

namespace rg {

int write_file_replacing(const std::string& path, std::string_view bytes, bool flush_to_disk) {
    const std::string tmp = path + ".tmp";
    // The temporary file sits beside the target, so the rename stays within one file system.
    // O_TRUNC empties a leftover from an interrupted write, and O_NOFOLLOW makes the open fail if
    // that name is a symbolic link.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    int err = 0;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // Interrupted before any byte was taken: done is unchanged, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        // write may take fewer bytes than it was offered; the loop goes on from the first one not
        // taken.
        done += static_cast<size_t>(n);
    }
    if (!err && flush_to_disk && ::fsync(fd) != 0) err = errno;
    // close can be the first to report a failed write; an earlier error is kept, since it is the
    // cause.
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (!flush_to_disk) return 0;
    // The rename itself reaches the disk with the folder's entry.
    flush_folder(std::filesystem::path(path).parent_path().string());
    // flush_folder reports no failure, so 0 means that the rename succeeded.
    return 0;
}

int rename_replacing(const std::string& from, const std::string& path) {
    return ::rename(from.c_str(), path.c_str()) == 0 ? 0 : errno;
}

void flush_folder(const std::string& dir) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

std::optional<FileStamp> regular_file_stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{static_cast<int64_t>(st.st_size),
                     static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool name_taken(const std::string& path) {
    struct stat st {};
    // lstat examines a link itself, so one whose target is gone still takes the name.
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace rg
