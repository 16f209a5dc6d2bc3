// Reading and replacing whole files of the game folder. Replacing is the one step that differs
// between operating systems (how data reaches the disk, how a file is renamed over another):
// it lives in a file of its own per system.
#pragma once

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

}  // namespace rg
