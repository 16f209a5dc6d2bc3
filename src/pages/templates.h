// Page templates. Their placeholders are pages/placeholders.h.
#pragma once

#include <string>
#include <string_view>

namespace rg {

struct World;

// Reads the template file of the game folder (Windows-1251) as one text: line breaks are
// dropped, so "abc" and "def" on two lines read as "abcdef". Throws CommandError when the file
// cannot be read, which stops the command that asked for the page.
std::string load_template(const World& w, std::string_view file_name);

}  // namespace rg
