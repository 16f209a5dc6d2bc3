/*
 * Replaces, renames and examines files through the Win32 API, turning each UTF-8 path into a wide
 * string and each system error into an errno value. A replacement is written in full to a
 * temporary file, which is flushed if asked, closed and only then moved over the target; the first
 * step that fails skips the later ones and has the temporary file deleted. The remaining functions
 * are single queries or moves that keep no state between calls.
 */
#include <windows.h>

#include <cerrno>

#include "base/files.h"
#include "base/utf8_path.h"

namespace rg {
namespace {

std::wstring wide(const std::string& utf8) {
    return path_from_utf8(utf8).wstring();
}

// The system's error as the errno value the callers know.
int errno_of(DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_DIRECTORY:
            return EISDIR;
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        default:
            // Every other code becomes EIO, even 0, so a failure never comes out as the 0 that
            // means success.
            return EIO;
    }
}

int64_t to_ns(FILETIME t) {
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    return static_cast<int64_t>(v.QuadPart) * 100;
}

}  // namespace

int write_file_replacing(const std::string& path, std::string_view bytes, bool flush_to_disk) {
    const std::wstring target = wide(path);
    const std::wstring tmp = wide(path + ".tmp");
    // Share mode 0 keeps others from opening the temporary file while it is written; CREATE_ALWAYS
    // empties one that is already there.
    HANDLE h = ::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return errno_of(::GetLastError());
    int err = 0;
    size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a 32-bit count, so the data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three calls.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A call that succeeds but writes nothing counts as a failure, or the loop would never
        // end.
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            err = errno_of(::GetLastError());
            break;
        }
        done += written;
    }
    if (!err && flush_to_disk && !::FlushFileBuffers(h)) err = errno_of(::GetLastError());
    // The handle must be closed before the move, because its share mode would block the rename. It
    // is closed after a failed write too, and the earlier error is kept.
    if (!::CloseHandle(h) && !err) err = errno_of(::GetLastError());
    // Write-through: the rename has reached the disk when the call returns.
    DWORD flags = MOVEFILE_REPLACE_EXISTING | (flush_to_disk ? MOVEFILE_WRITE_THROUGH : 0);
    if (!err && !::MoveFileExW(tmp.c_str(), target.c_str(), flags))
        err = errno_of(::GetLastError());
    if (err) {
        ::DeleteFileW(tmp.c_str());
        return err;
    }
    return 0;
}

int rename_replacing(const std::string& from, const std::string& path) {
    if (::MoveFileExW(wide(from).c_str(), wide(path).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return errno_of(::GetLastError());
}

// A rename with write-through has reached the disk when it returns; a folder has nothing more
// to flush on Windows.
void flush_folder(const std::string&) {}

std::optional<FileStamp> regular_file_stamp(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return std::nullopt;
    // The size arrives in two 32-bit halves: a high half of 1 with a low half of 0 is 4294967296
    // bytes.
    ULARGE_INTEGER size;
    size.LowPart = data.nFileSizeLow;
    size.HighPart = data.nFileSizeHigh;
    return FileStamp{static_cast<int64_t>(size.QuadPart), to_ns(data.ftLastWriteTime)};
}

bool name_taken(const std::string& path) {
    return ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace rg
