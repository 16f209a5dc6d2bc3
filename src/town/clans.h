// Clans: the clan page (the administration list for "Velmar", the head's buttons for everyone
// else), the registration page, founding a clan, and giving, accepting and removing members
// through the other character's save file (see OtherCharacterChange in transfers.h).
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

inline constexpr int kClanCount = 22;
inline constexpr int kFoundableClans = 20;  // 21 and 22 are not founded by players
inline constexpr double kClanPrice = 500;

// `clani`, `regclani`, `vsiatclan`, `viborclana`, `peredachaclana`, `sniatieclana`.
std::span<const CommandEntry> clan_commands();

}  // namespace rg
