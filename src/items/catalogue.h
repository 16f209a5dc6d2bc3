// The item catalogue: lookup by shortname.
#pragma once

#include <string_view>

namespace rg {

struct World;
struct item;

// Index of the first catalogue entry whose shortname equals the argument (exact, case-sensitive;
// an empty name finds the empty entry 0). When none does, shows "Вещь с названием ... не
// найдена!" and returns -1, which callers must never use as an index.
int find_item(const World& w, std::string_view shortname);

}  // namespace rg
