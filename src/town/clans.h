// Clans: the clan page (the administration list for "Velmar", the head's buttons for everyone
// else), the registration page, founding a clan, and giving, accepting and removing members
// through the other character's save file (see OtherCharacterChange in transfers.h).
#pragma once

#include "pages/command.h"

namespace rg {

inline constexpr int kClanCount = 22;
inline constexpr int kFoundableClans = 20;  // 21 and 22 are not founded by players
inline constexpr double kClanPrice = 500;

// Router commands: `clani`, `regclani`, `vsiatclan` (clan number), `viborclana` (clan number),
// `peredachaclana`, `sniatieclana`.
void clan_page(World& w, Command& c);
void clan_registration_page(World& w, Command& c);
void found_clan(World& w, Command& c);
void give_clan(World& w, Command& c);
void accept_clan_member(World& w, Command& c);
void remove_clan_member(World& w, Command& c);

}  // namespace rg
