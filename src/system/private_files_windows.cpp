// Private files on Windows: the user's own temporary folder, which the system makes for the
// user's account alone; a new file there takes that folder's rights.
#include <windows.h>

#include <string>

#include "system/private_files.h"

namespace rg {
namespace fs = std::filesystem;

std::optional<fs::path> private_runtime_folder(const fs::path&) {
    std::wstring buf(MAX_PATH + 1, L'\0');
    const DWORD n = ::GetTempPathW(static_cast<DWORD>(buf.size()), buf.data());
    if (n == 0 || n >= buf.size()) return std::nullopt;
    buf.resize(n);
    const DWORD attributes = ::GetFileAttributesW(buf.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return fs::path(buf);
}

bool write_private_file(const fs::path& path, std::string_view bytes) {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    ok = ::CloseHandle(h) && ok;
    if (!ok) ::DeleteFileW(path.c_str());
    return ok;
}

}  // namespace rg
