// Folders on a POSIX system: the folder is opened without following a link (O_NOFOLLOW), and
// each entry is examined, and removed, relative to that open folder (fstatat without following,
// unlinkat), so that nothing is resolved through a link.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/folders.h"

namespace rg {
namespace {

int open_folder(const std::string& dir) {
    return ::open(dir.empty() ? "." : dir.c_str(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::file;
    if (S_ISDIR(mode)) return EntryKind::folder;
    if (S_ISLNK(mode)) return EntryKind::link;
    return EntryKind::other;
}

}  // namespace

std::optional<std::vector<FolderEntry>> folder_entries(const std::string& dir) {
    const int fd = open_folder(dir);
    if (fd < 0) return std::nullopt;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<FolderEntry> out;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        out.push_back({std::string(name), kind_of(st.st_mode)});
    }
    ::closedir(d);
    return out;
}

bool remove_plain_file(const std::string& dir, std::string_view name) {
    const std::string entry(name);
    if (entry.empty() || entry.find('/') != std::string::npos) return false;
    const int fd = open_folder(dir);
    if (fd < 0) return false;
    struct stat st {};
    const bool removed = ::fstatat(fd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(st.st_mode) && ::unlinkat(fd, entry.c_str(), 0) == 0;
    ::close(fd);
    return removed;
}

}  // namespace rg
