// The part of reading a whole file that is the same on every system, for the per-system readers
// of files_posix.cpp and files_windows.cpp: they open and examine the file, this reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "system/files.h"

namespace rg {

// Reads an open regular file that the system says holds `size` bytes into `out`, never more than
// `most` bytes. `read_some` is one read of the system's: the count, 0 at the end, -1 on a
// failure. `out` is empty unless the whole file was read.
FileProblem read_open_file(int64_t size, size_t most, std::string& out,
                           const std::function<long(char* buf, size_t n)>& read_some);

}  // namespace rg
