// Reading and replacing whole files of the game folder; names are UTF-8. What differs between
// operating systems (how data reaches the disk, how a file is renamed over another, a file's
// size and time) lives in a file of its own per system: files_posix.cpp, files_windows.cpp.
#pragma once

#include <cstdint>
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

// The size and modification time of a regular file: what tells a changed file from a kept one.
struct FileStamp {
    int64_t size = 0;
    int64_t mtime_ns = 0;
};
// Nothing when path is not a regular file (or cannot be examined).
std::optional<FileStamp> regular_file_stamp(const std::string& path);

// Whether anything (a file, a folder, a link, followed or not) already has this name.
bool name_taken(const std::string& path);

}  // namespace rg
