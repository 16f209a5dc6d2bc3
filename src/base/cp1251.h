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

// Number of characters (code points) of a UTF-8 text.
size_t utf8_length(std::string_view utf8);

}  // namespace rg
