// The game folder's lock on Windows: LockFileEx on the first byte of the lock file. A handle
// that CreateFileW opens without security attributes is not inherited by child processes.
#include <windows.h>

#include <string>

#include "system/folder_lock.h"

namespace rg {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::wstring file = (folder / kFolderLockFile).wstring();
    // The reparse point itself, never what it points to. A folder this process may not write
    // still has its lock taken on the file that is there (reading suffices to lock).
    auto open = [&](DWORD access, DWORD disposition) {
        return ::CreateFileW(
            file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    };
    HANDLE h = open(GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
        h = open(GENERIC_READ, OPEN_EXISTING);
        if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND) {
            state_ = FolderLockState::unwritable;
            return;
        }
    }
    if (h == INVALID_HANDLE_VALUE) {
        error_ = "system error " + std::to_string(::GetLastError());
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        error_ = "not a regular file";
        ::CloseHandle(h);
        return;
    }
    OVERLAPPED at{};
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_LOCK_VIOLATION)
            state_ = FolderLockState::in_use;
        else
            error_ = "system error " + std::to_string(err);
        ::CloseHandle(h);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    state_ = FolderLockState::held;
}

FolderLock::~FolderLock() {
    if (handle_ == -1) return;
    HANDLE h = reinterpret_cast<HANDLE>(handle_);
    OVERLAPPED at{};
    ::UnlockFileEx(h, 0, 1, 0, &at);
    ::CloseHandle(h);
}

}  // namespace rg
