// Reading and replacing whole files of the game folder, and the reading and appending of a
// growing file (the battle history); names are UTF-8. What differs between operating systems
// (how data reaches the disk, how a file is renamed over another, appended to or mapped, a
// file's size and time) lives in a file of its own per system: files_posix.cpp,
// files_windows.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

// Why a file was not read.
enum class FileProblem {
    none,
    missing,     // nothing has the name
    not_a_file,  // a folder, a device, a pipe or a socket has it
    too_large,   // a regular file of more bytes than the reader takes
    unreadable,  // it could not be opened or read
};
struct FileRead {
    FileProblem problem = FileProblem::none;
    explicit operator bool() const { return problem == FileProblem::none; }
};

// What a reader takes when it names no bound of its own.
inline constexpr size_t kLargestFileRead = 64u << 20;

// Reads a whole regular file of at most `most` bytes. It is opened without waiting (a FIFO or a
// device in its place never holds the reader up) and only a regular file is read; a larger one
// is refused before a byte of it is read. `out` holds the bytes, or nothing when it was not read.
FileRead read_file_bytes(const std::string& path, std::string& out, size_t most = kLargestFileRead);
// Why a file was not read, as the end of a sentence of a message: "его нет", "он больше 4 КБ"
// (`most` is the reader's bound).
std::string file_problem_text(FileProblem problem, size_t most);
// Writes bytes to "<path>.tmp", flushes them to the disk and renames that file over path, so
// that path holds either its old or its new content whatever happens (a full disk, a size
// limit, the process killed); anything but a regular file in the place of "<path>.tmp" (a
// folder, a pipe) fails the write. Returns the errno of the step that failed, or 0. Without
// `flush_to_disk` the file is renamed into place without waiting on the disk: a reader still
// sees the old or the new content whole, but a power cut may lose the new one (for files that
// cost no game, such as the kept battle logs).
int write_file_replacing(const std::string& path, std::string_view bytes,
                         bool flush_to_disk = true);
// The same, true when it succeeded.
bool write_file_bytes(const std::string& path, std::string_view bytes);
// Renames an existing file over path (which may exist) in one step; the errno, or 0.
int rename_replacing(const std::string& from, const std::string& path);
// Makes the renames and removals in a folder reach the disk.
void flush_folder(const std::string& dir);

// The size and modification time of a file, by which a reader tells that it has changed.
struct FileState {
    int64_t size = -1;
    int64_t mtime_ns = 0;
    bool operator==(const FileState&) const = default;
};
// Nothing when the file does not exist.
std::optional<FileState> file_state(const std::string& path);

// Appends `line` to a regular file in one write, so that a kill leaves at most that line cut short.
// A last line the file holds without its line feed (cut short so) gets one first, which keeps it
// apart from the new line; a new or empty file gets `header` first. `before` and `after` are the
// file's state around the append (`before.size` -1 for a new file). False when the file cannot
// be opened or written, or is no regular file.
bool append_line(const std::string& path, std::string_view header, std::string_view line,
                 FileState& before, FileState& after);

// Hands `use` the last `most` bytes of a file (all of it when it is smaller) and whether the file
// held more. The bytes are the file's own, mapped rather than copied, and valid only during the
// call. Only a regular file is read, opened as read_file_bytes opens it; the result says why
// nothing was handed over.
FileRead read_file_tail(const std::string& path, size_t most,
                        const std::function<void(std::string_view bytes, bool cut)>& use);

// The state of a regular file; nothing when path is not one (or cannot be examined).
std::optional<FileState> regular_file_state(const std::string& path);

// Whether anything (a file, a folder, a link, followed or not) already has this name.
bool name_taken(const std::string& path);

// Whether the name is a link to somewhere else: a symbolic link, or on Windows any reparse point
// (a junction too). Going through one may leave the folder it lies in.
bool is_link(const std::string& path);

// Whether two file names (UTF-8, no folder) name the same file of a folder, compared as the
// system compares them: byte for byte on Linux; on Windows without regard to case, Cyrillic
// letters included, by the system's own table of capitals.
bool same_file_name(std::string_view a, std::string_view b);

}  // namespace rg
