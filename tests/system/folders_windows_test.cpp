// Reparse points in a folder on Windows (a junction or a symbolic link to a folder elsewhere) are
// links: never entered, never removed, and what they lead to is never touched.
#include <windows.h>
// (after windows.h, which it needs)
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <vector>

#include "system/folders.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

// The mount point reparse data of a junction (ntifs.h's REPARSE_DATA_BUFFER, of that kind).
struct JunctionData {
    DWORD tag;
    WORD data_length;
    WORD reserved;
    WORD substitute_offset;
    WORD substitute_length;
    WORD print_offset;
    WORD print_length;
    WCHAR names[1];
};

// A junction at `link` to the folder `target` (made by any user, unlike a symbolic link).
bool make_junction(const fs::path& link, const fs::path& target) {
    if (!::CreateDirectoryW(link.c_str(), nullptr)) return false;
    HANDLE h = ::CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const std::wstring substitute = L"\\??\\" + fs::absolute(target).wstring();
    const std::wstring print = fs::absolute(target).wstring();
    const size_t names = (substitute.size() + 1 + print.size() + 1) * sizeof(WCHAR);
    std::vector<std::byte> buffer(offsetof(JunctionData, names) + names);
    auto* data = reinterpret_cast<JunctionData*>(buffer.data());
    data->tag = IO_REPARSE_TAG_MOUNT_POINT;
    data->data_length = static_cast<WORD>(buffer.size() - 8);
    data->substitute_offset = 0;
    data->substitute_length = static_cast<WORD>(substitute.size() * sizeof(WCHAR));
    data->print_offset = static_cast<WORD>((substitute.size() + 1) * sizeof(WCHAR));
    data->print_length = static_cast<WORD>(print.size() * sizeof(WCHAR));
    std::copy(substitute.begin(), substitute.end(), data->names);
    std::copy(print.begin(), print.end(), data->names + substitute.size() + 1);
    DWORD returned = 0;
    const bool ok =
        ::DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, buffer.data(),
                          static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr);
    ::CloseHandle(h);
    if (!ok) ::RemoveDirectoryW(link.c_str());
    return ok;
}

bool is_reparse_point(const fs::path& p) {
    const DWORD a = ::GetFileAttributesW(p.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST(Folders, AReparsePointIsALinkAndIsNotEntered) {
    TestWorld t;
    const fs::path outside = t.dir.parent_path() / (t.dir.filename().wstring() + L"-outside");
    fs::create_directories(outside);
    std::ofstream(outside / "keep.html.tmp") << "not the game's";
    const fs::path link = t.dir / path_from_utf8("Чужой");
    // Wine 8 makes neither kind (its CreateSymbolicLinkW does nothing and says it succeeded).
    if (!make_junction(link, outside) || !is_reparse_point(link)) {
        fs::remove_all(outside);
        GTEST_SKIP() << "this system makes no junction";
    }
    const auto entries = folder_entries(utf8_of(t.dir));
    ASSERT_TRUE(entries);
    auto it = std::find_if(entries->begin(), entries->end(),
                           [](const FolderEntry& e) { return e.name == "Чужой"; });
    ASSERT_NE(it, entries->end());
    EXPECT_EQ(it->kind, EntryKind::link);
    EXPECT_FALSE(folder_entries(utf8_of(link)));
    EXPECT_FALSE(remove_plain_file(utf8_of(link), "keep.html.tmp"));
    EXPECT_TRUE(fs::exists(outside / "keep.html.tmp"));
    ::RemoveDirectoryW(link.c_str());
    fs::remove_all(outside);
}

}  // namespace
}  // namespace rg
