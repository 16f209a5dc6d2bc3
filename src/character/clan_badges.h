// The clans' names and the badges that show a character's clan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

// The name of clan 1 to 22 (badges, clan pages); empty for any other number.
std::string_view clan_name(int clan);

// The clan badge of "#clanchik#": the alignment picture and the clan's own (empty for no clan).
std::string clan_badge(uint16_t clan);

}  // namespace rg
