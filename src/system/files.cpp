#include "system/files.h"

#include <fstream>

#include "system/utf8_path.h"

namespace rg {

bool read_file_bytes(const std::string& path, std::string& out) {
    std::ifstream f(path_from_utf8(path), std::ios::binary);
    if (!f) return false;
    f.seekg(0, std::ios::end);
    std::streamoff size = f.tellg();
    if (size < 0) return false;
    f.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    if (size > 0) f.read(out.data(), size);
    return static_cast<bool>(f) || f.eof();
}

bool write_file_bytes(const std::string& path, std::string_view bytes) {
    return write_file_replacing(path, bytes) == 0;
}

}  // namespace rg
