// Private files on a POSIX system: a folder is private when it is a real folder (no link) owned
// by this user with no rights for group or others; a private file is made with mode 0600.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system/private_files.h"

namespace rg {
namespace fs = std::filesystem;
namespace {

bool private_folder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Whether `dir` is a private folder; with `narrow`, a folder of this user's that others may
// enter is made private first. The folder is opened without following a link, so that what is
// examined and changed is the folder itself.
bool make_private(const fs::path& dir, bool narrow) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && narrow && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077))
        ok = ::fchmod(fd, 0700) == 0 && ::fstat(fd, &st) == 0;
    ::close(fd);
    return ok && private_folder(st);
}

}  // namespace

std::optional<fs::path> private_runtime_folder(const fs::path& game) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/' && make_private(runtime, false)) return fs::path(runtime);
    const fs::path own = game / ".runtime";
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (make_private(own, true)) return own;
    return std::nullopt;
}

bool write_private_file(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode of a new file is narrowed by the umask only; this one is the file's whole mode.
    bool ok = ::fchmod(fd, 0600) == 0;
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) bytes.remove_prefix(static_cast<size_t>(n));
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(path.c_str());
    return ok;
}

}  // namespace rg
