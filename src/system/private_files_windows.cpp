#include <windows.h>

#include "system/private_files.h"
#include "system/utf8_path.h"

namespace rg {

std::optional<std::filesystem::path> private_runtime_folder(const std::filesystem::path& game) {
    return game;
}

// A new file in a folder of the user's own takes that folder's rights: the user's alone.
bool write_private_file(const std::filesystem::path& path, std::string_view bytes) {
    HANDLE h = ::CreateFileW(path.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    ok = ::CloseHandle(h) && ok;
    if (!ok) ::DeleteFileW(path.wstring().c_str());
    return ok;
}

}  // namespace rg
