// Windows-1251 <-> UTF-8 at the file boundary. Inside the program every text is UTF-8; the
// files of the game folder (templates, item base, saves, settings, info sheets) are
// Windows-1251 on disk.
#pragma once

#include <string>
#include <string_view>

namespace rg {

// Characters that Windows-1251 cannot hold become '?'. Invalid UTF-8 bytes become '?' too.
std::string utf8_to_cp1251(std::string_view utf8);
// The same, appended to `out`.
void append_utf8_as_cp1251(std::string& out, std::string_view utf8);
std::string cp1251_to_utf8(std::string_view cp1251);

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

// Number of characters (code points) of a UTF-8 text.
size_t utf8_length(std::string_view utf8);

}  // namespace rg
