// Paths and their UTF-8 names. Inside the program a file name is UTF-8 text; a path built from
// it, or its name taken back, goes through these two so that no system's local code page
// (Windows's ANSI one) ever reads or writes a name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rg {

inline std::filesystem::path path_from_utf8(std::string_view utf8) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string utf8_of(const std::filesystem::path& p) {
    std::u8string s = p.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

// A UTF-8 name as the UTF-16 text the Windows calls take.
inline std::wstring utf16_of(std::string_view utf8) {
    return path_from_utf8(utf8).wstring();
}

// The same with "/" between the parts on every system.
inline std::string generic_utf8_of(const std::filesystem::path& p) {
    std::u8string s = p.generic_u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

}  // namespace rg
