// The battle log that pages show: newest entry first, trimmed while the user fights.
#pragma once

#include <string_view>

namespace rg {

struct World;

// Puts a new entry in front of the battle log, trimming the oldest entries first while the
// user is on a side and the log is longer than 5500 characters. The entry is also kept, untrimmed,
// in battle_log_entries.
void prepend_battle_log(World& w, std::string_view entry);

}  // namespace rg
