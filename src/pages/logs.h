// The message log that pages show (newest entry first). The battle log, which is trimmed while
// the user fights, is combat/battle_log.h.
#pragma once

#include <string_view>

namespace rg {

struct World;

void prepend_message_log(World& w, std::string_view entry);

}  // namespace rg
