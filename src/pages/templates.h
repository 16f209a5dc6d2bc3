// Page templates and the placeholders every page may use; the two logs pages show; the text
// form of a duration.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

struct World;

// Reads the template file of the game folder (Windows-1251) as one text: line breaks are
// dropped, so "abc" and "def" on two lines read as "abcdef". Throws CommandError when the file
// cannot be read, which stops the command that asked for the page.
std::string load_template(const World& w, std::string_view file_name);

// The character panel placeholders first, then the common ones ("#path#", "#gpath#",
// "#cpath#", "#sec#", "#min#", "#hour#"), each replaced everywhere.
void fill_placeholders(World& w, std::string& page);
void fill_common_placeholders(const World& w, std::string& page);

// Puts a new entry in front of the battle log, trimming the oldest entries first while the
// user is on a side and the log is longer than 5500 characters.
void prepend_battle_log(World& w, std::string_view entry);
void prepend_message_log(World& w, std::string_view entry);

// "1 часов 2 мин. ", "45 сек." for a 16-bit count of seconds.
std::string duration_text(uint16_t seconds);

// The complete HTML head of the character information sheet.
extern const std::string_view kPageHeader;

}  // namespace rg
