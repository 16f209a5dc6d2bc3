// Folders on Windows: a name whose attributes carry FILE_ATTRIBUTE_REPARSE_POINT (a symbolic
// link, a junction, a mount point) is a link and never entered; a folder is listed only when it
// is no reparse point itself.
#include <windows.h>

#include <filesystem>

#include "system/folders.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

// The reparse test comes first because a junction carries the directory flag as well: attributes
// 0x410 give link, not folder, so callers never enter it.
EntryKind kind_of(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return EntryKind::link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return EntryKind::other;
    return EntryKind::file;
}

// An empty `dir` means the current folder; left empty, the search pattern below would become "\*",
// the root of the current drive.
std::wstring wide_folder(const std::string& dir) {
    return dir.empty() ? std::wstring(L".") : utf16_of(dir);
}

// The attributes are those of the name itself, so a junction to a folder fails here, as does a
// missing name.
bool plain_folder(const std::wstring& dir) {
    const DWORD a = ::GetFileAttributesW(dir.c_str());
    return a != INVALID_FILE_ATTRIBUTES && kind_of(a) == EntryKind::folder;
}

}  // namespace

std::optional<std::vector<FolderEntry>> folder_entries(const std::string& dir) {
    const std::wstring folder = wide_folder(dir);
    if (!plain_folder(folder)) return std::nullopt;
    WIN32_FIND_DATAW data{};
    HANDLE find = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &data,
                                     FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<FolderEntry> out;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        // The search data already describes the entry itself, not a link's target, so no second
        // query is needed.
        out.push_back({utf8_of(std::filesystem::path(name)), kind_of(data.dwFileAttributes)});
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return out;
}

bool remove_plain_file(const std::string& dir, std::string_view name) {
    // Windows takes both slashes as separators, so "sub\x" would otherwise reach below `dir`.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return false;
    const std::wstring folder = wide_folder(dir);
    if (!plain_folder(folder)) return false;
    const std::wstring file = folder + L"\\" + utf16_of(name);
    const DWORD a = ::GetFileAttributesW(file.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || kind_of(a) != EntryKind::file) return false;
    // DeleteFileW refuses a read-only file, for one, and the result is then false.
    return ::DeleteFileW(file.c_str()) != 0;
}

}  // namespace rg
