#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "system/private_files.h"
#include "system/utf8_path.h"

namespace rg {

std::optional<std::filesystem::path> private_runtime_folder(const std::filesystem::path& game) {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (run && *run == '/' && ::lstat(run, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        return std::filesystem::path(run);
    return game;
}

bool write_private_file(const std::filesystem::path& path, std::string_view bytes) {
    const std::string name = utf8_of(path);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(name.c_str());
    return ok;
}

}  // namespace rg
