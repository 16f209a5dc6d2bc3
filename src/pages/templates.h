// Page templates and the placeholders of the page engine itself. The placeholders that need a
// character (the panel) are filled a layer above, by fill_placeholders of character/panel.h.
#pragma once

#include <string>
#include <string_view>

namespace rg {

struct World;

// Reads the template file of the game folder (Windows-1251) as one text: line breaks are
// dropped, so "abc" and "def" on two lines read as "abcdef". Throws CommandError when the file
// cannot be read, which stops the command that asked for the page.
std::string load_template(const World& w, std::string_view file_name);

// The common placeholders ("#path#", "#gpath#", "#cpath#", "#sec#", "#min#", "#hour#"), each
// replaced everywhere.
void fill_common_placeholders(const World& w, std::string& page);

}  // namespace rg
