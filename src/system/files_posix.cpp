// Files on a POSIX system: replacing one (write beside it, fsync, rename over it, fsync the
// folder); appending a line with one write to a file opened for appending; reading a file's end
// through a mapping; examining one.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "system/bounded_read.h"
#include "system/files.h"

namespace rg {
namespace {

// Writes all of the bytes; 0, or the errno of the write that failed (EIO for one that wrote
// nothing).
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Opens a file without waiting on it: a FIFO opened to read, or a device, would otherwise hold
// the caller until someone writes to it (or for ever). A regular file does not mind the flag.
int open_at_once(const std::string& path, int flags, mode_t mode = 0) {
    return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
}

// Whether an open file is a regular one; errno is EINVAL when it is something else.
bool is_regular(int fd, struct stat& st) {
    if (::fstat(fd, &st) != 0) return false;
    if (S_ISREG(st.st_mode)) return true;
    errno = EINVAL;
    return false;
}

FileProblem problem_of_open(int err) {
    if (err == ENOENT || err == ENOTDIR) return FileProblem::missing;
    // A FIFO or socket that nobody serves.
    if (err == ENXIO || err == ENODEV || err == EISDIR) return FileProblem::not_a_file;
    return FileProblem::unreadable;
}

}  // namespace

FileRead read_file_bytes(const std::string& path, std::string& out, size_t most) {
    out.clear();
    const int fd = open_at_once(path, O_RDONLY);
    if (fd < 0) return {problem_of_open(errno)};
    struct stat st {};
    FileProblem problem = FileProblem::unreadable;
    if (::fstat(fd, &st) == 0)
        problem = !S_ISREG(st.st_mode)
                      ? FileProblem::not_a_file
                      : read_open_file(st.st_size, most, out, [fd](char* buf, size_t n) -> long {
                            for (;;) {
                                const ssize_t got = ::read(fd, buf, n);
                                if (got >= 0 || errno != EINTR) return got;
                            }
                        });
    ::close(fd);
    return {problem};
}

int write_file_replacing(const std::string& path, std::string_view bytes, bool flush_to_disk) {
    const std::string tmp = path + ".tmp";
    const int fd = open_at_once(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    // Whatever else has the name is never written to, nor renamed over the file.
    struct stat st {};
    if (!is_regular(fd, st)) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    int err = write_all(fd, bytes);
    if (!err && flush_to_disk && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (!flush_to_disk) return 0;
    // The rename itself reaches the disk with the folder's entry.
    flush_folder(std::filesystem::path(path).parent_path().string());
    return 0;
}

int rename_replacing(const std::string& from, const std::string& path) {
    return ::rename(from.c_str(), path.c_str()) == 0 ? 0 : errno;
}

void flush_folder(const std::string& dir) {
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

namespace {

FileState state_of(const struct stat& st) {
    return {static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileState> file_state(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return state_of(st);
}

bool append_line(const std::string& path, std::string_view header, std::string_view line,
                 FileState& before, FileState& after) {
    before = file_state(path).value_or(FileState{});
    const int fd = open_at_once(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = is_regular(fd, st);
    char last = '\n';
    if (ok && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
    std::string bytes;
    if (ok && st.st_size == 0) bytes = std::string(header) + '\n';
    if (last != '\n') bytes += '\n';
    bytes += line;
    ok = ok && write_all(fd, bytes) == 0;
    if (ok && ::fstat(fd, &st) == 0) after = state_of(st);
    return ::close(fd) == 0 && ok;
}

FileRead read_file_tail(const std::string& path, size_t most,
                        const std::function<void(std::string_view bytes, bool cut)>& use) {
    const int fd = open_at_once(path, O_RDONLY);
    if (fd < 0) return {problem_of_open(errno)};
    struct stat st {};
    if (!is_regular(fd, st)) {
        const bool examined = errno == EINVAL;
        ::close(fd);
        return {examined ? FileProblem::not_a_file : FileProblem::unreadable};
    }
    if (st.st_size <= 0) {
        ::close(fd);
        use({}, false);
        return {};
    }
    const auto size = static_cast<size_t>(st.st_size);
    const size_t start = size > most ? size - most : 0;
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t from = start / page * page;
    void* map = ::mmap(nullptr, size - from, PROT_READ, MAP_PRIVATE, fd, static_cast<off_t>(from));
    ::close(fd);
    if (map == MAP_FAILED) return {FileProblem::unreadable};
    use(std::string_view(static_cast<const char*>(map) + (start - from), size - start), start > 0);
    ::munmap(map, size - from);
    return {};
}

std::optional<FileState> regular_file_state(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return state_of(st);
}

bool name_taken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool same_file_name(std::string_view a, std::string_view b) {
    return a == b;
}

}  // namespace rg
