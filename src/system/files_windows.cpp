#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "system/bounded_read.h"
#include "system/files.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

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
            return EIO;
    }
}

int64_t to_ns(FILETIME t) {
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    return static_cast<int64_t>(v.QuadPart) * 100;
}

// Whether an open handle is a file on a disk, not a folder: a pipe, a console or another device
// is never read nor written as a file.
bool is_disk_file(HANDLE h) {
    if (::GetFileType(h) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(h, &info) &&
           !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

// Opens an existing file to read. A folder cannot be opened so (without backup semantics), which
// its attributes tell apart from a file that may not be read.
HANDLE open_to_read(const std::string& path, FileProblem& problem) {
    const std::wstring name = utf16_of(path);
    HANDLE h = ::CreateFileW(
        name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
            error == ERROR_INVALID_NAME)
            problem = FileProblem::missing;
        else if (attributes != INVALID_FILE_ATTRIBUTES &&
                 (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
            problem = FileProblem::not_a_file;
        else
            problem = FileProblem::unreadable;
        return h;
    }
    problem = is_disk_file(h) ? FileProblem::none : FileProblem::not_a_file;
    if (problem != FileProblem::none) {
        ::CloseHandle(h);
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

}  // namespace

FileRead read_file_bytes(const std::string& path, std::string& out, size_t most) {
    out.clear();
    FileProblem problem = FileProblem::none;
    HANDLE h = open_to_read(path, problem);
    if (h == INVALID_HANDLE_VALUE) return {problem};
    LARGE_INTEGER size{};
    problem = FileProblem::unreadable;
    if (::GetFileSizeEx(h, &size))
        problem = read_open_file(size.QuadPart, most, out, [h](char* buf, size_t n) -> long {
            DWORD got = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(n, 1u << 30));
            return ::ReadFile(h, buf, chunk, &got, nullptr) ? static_cast<long>(got) : -1;
        });
    ::CloseHandle(h);
    return {problem};
}

int write_file_replacing(const std::string& path, std::string_view bytes, bool flush_to_disk) {
    const std::wstring target = utf16_of(path);
    const std::wstring tmp = utf16_of(path + ".tmp");
    HANDLE h = ::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return errno_of(::GetLastError());
    // Whatever else has the name is never written to, nor renamed over the file.
    if (!is_disk_file(h)) {
        ::CloseHandle(h);
        return EINVAL;
    }
    int err = 0;
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            err = errno_of(::GetLastError());
            break;
        }
        done += written;
    }
    if (!err && flush_to_disk && !::FlushFileBuffers(h)) err = errno_of(::GetLastError());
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
    if (::MoveFileExW(utf16_of(from).c_str(), utf16_of(path).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return errno_of(::GetLastError());
}

// A rename with write-through has reached the disk when it returns; a folder has nothing more
// to flush on Windows.
void flush_folder(const std::string&) {}

namespace {

// The state of whatever has the name, and whether it is a regular file.
std::optional<FileState> named_state(const std::string& path, bool regular_only) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(utf16_of(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    if (regular_only &&
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return std::nullopt;
    ULARGE_INTEGER size;
    size.LowPart = data.nFileSizeLow;
    size.HighPart = data.nFileSizeHigh;
    return FileState{static_cast<int64_t>(size.QuadPart), to_ns(data.ftLastWriteTime)};
}

}  // namespace

std::optional<FileState> regular_file_state(const std::string& path) {
    return named_state(path, true);
}

std::optional<FileState> file_state(const std::string& path) {
    return named_state(path, false);
}

namespace {

FileState state_of_handle(HANDLE h) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h, &size)) return {};
    FILETIME written{};
    ::GetFileTime(h, nullptr, nullptr, &written);
    return {static_cast<int64_t>(size.QuadPart), to_ns(written)};
}

}  // namespace

bool append_line(const std::string& path, std::string_view header, std::string_view line,
                 FileState& before, FileState& after) {
    before = file_state(path).value_or(FileState{});
    // Appending access: every write goes to the end of the file, whoever else writes to it.
    HANDLE h = ::CreateFileW(utf16_of(path).c_str(), FILE_APPEND_DATA | GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    bool ok = is_disk_file(h) && ::GetFileSizeEx(h, &size) != 0;
    char last = '\n';
    if (ok && size.QuadPart > 0) {
        OVERLAPPED at{};
        const auto offset = static_cast<ULONGLONG>(size.QuadPart - 1);
        at.Offset = static_cast<DWORD>(offset & 0xffffffffu);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        if (!::ReadFile(h, &last, 1, &got, &at) || got != 1) last = '\n';
    }
    std::string bytes;
    if (ok && size.QuadPart == 0) bytes = std::string(header) + '\n';
    if (last != '\n') bytes += '\n';
    bytes += line;
    DWORD written = 0;
    ok = ok && ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
    if (ok) after = state_of_handle(h);
    return ::CloseHandle(h) && ok;
}

// The tail is read into memory here (the files are small next to what mapping would save).
FileRead read_file_tail(const std::string& path, size_t most,
                        const std::function<void(std::string_view bytes, bool cut)>& use) {
    FileProblem problem = FileProblem::none;
    HANDLE h = open_to_read(path, problem);
    if (h == INVALID_HANDLE_VALUE) return {problem};
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h, &size)) {
        ::CloseHandle(h);
        return {FileProblem::unreadable};
    }
    const auto total = static_cast<size_t>(size.QuadPart);
    const size_t start = total > most ? total - most : 0;
    std::string bytes(total - start, '\0');
    LARGE_INTEGER from{};
    from.QuadPart = static_cast<LONGLONG>(start);
    bool ok = ::SetFilePointerEx(h, from, nullptr, FILE_BEGIN) != 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        DWORD got = 0;
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        ok = ::ReadFile(h, bytes.data() + done, chunk, &got, nullptr) && got > 0;
        done += got;
    }
    ::CloseHandle(h);
    if (!ok) return {FileProblem::unreadable};
    use(bytes, start > 0);
    return {};
}

bool name_taken(const std::string& path) {
    return ::GetFileAttributesW(utf16_of(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool is_link(const std::string& path) {
    DWORD a = ::GetFileAttributesW(utf16_of(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The comparison the file system makes: ordinal (no language's rules) and through the system's
// own capitals, so that "даритель.rgsav" is "Даритель.rgsav" as the folder sees it.
bool same_file_name(std::string_view a, std::string_view b) {
    std::wstring wa, wb;
    try {
        wa = utf16_of(a);
        wb = utf16_of(b);
    } catch (const std::exception&) {
        return a == b;  // a text that is no UTF-8 names no file the folder could list
    }
    if (wa.size() > INT_MAX || wb.size() > INT_MAX) return false;
    return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                                  static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace rg
