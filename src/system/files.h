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

// Reads a whole file as bytes; returns false when it cannot be opened or read.
bool read_file_bytes(const std::string& path, std::string& out);
// Writes bytes to "<path>.tmp", flushes them to the disk and renames that file over path, so
// that path holds either its old or its new content whatever happens (a full disk, a size
// limit, the process killed). Returns the errno of the step that failed, or 0. Without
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

// Appends `line` to a file in one write, so that a kill leaves at most that line cut short. A
// last line the file holds without its line feed (cut short so) gets one first, which keeps it
// apart from the new line; a new or empty file gets `header` first. `before` and `after` are the
// file's state around the append (`before.size` -1 for a new file). False when the file cannot
// be opened or written.
bool append_line(const std::string& path, std::string_view header, std::string_view line,
                 FileState& before, FileState& after);

// Hands `use` the last `most` bytes of a file (all of it when it is smaller) and whether the file
// held more. The bytes are the file's own, mapped rather than copied, and valid only during the
// call. False when the file cannot be opened or read.
bool read_file_tail(const std::string& path, size_t most,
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
