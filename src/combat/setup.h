// Starting a battle: the level ranges of the application forms, filling the battle record with
// the user and generated fighters, the `startBattle` and `nextEnemy` commands, and the small
// questions about the running battle that the battle page and the refusals ask.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pages/command.h"
#include "world/battle.h"

namespace rg {

struct World;

// The levels a level code (0 to 6) of the application forms asks for, for a user of `level`;
// a code outside 0 to 6 counts as 0. Both ends are bytes, as the record keeps them.
struct LevelRange {
    uint8_t low = 0;
    uint8_t high = 0;
};
LevelRange level_range(int code, int level);

// Characters the slots from w.battle.next_slot to the last fighter slot can still take.
int free_fighter_slots(const World& w);

// A new battle record: for side 1 then side 2 the preset members first, then size - presets
// fighters generated into w.battle.next_slot on, each of a level drawn from low to high; every
// member's `team` is set to its side. Generation stops when the slots run out: the side's
// counts are those of the fighters it really got.
BattleSides setup_battle(World& w, std::array<int, 2> sizes, std::array<uint8_t, 2> lows,
                         std::array<uint8_t, 2> highs,
                         const std::array<std::vector<uint16_t>, 2>& presets);

// True from a successful `startBattle` until the user has seen the end-of-battle view. Saving,
// loading, creating a character and travelling are refused while it holds.
bool battle_in_progress(const World& w);
// True while both sides have living fighters and the user is still on a side: the battle's
// blows and spells may run.
bool battle_live(const World& w);
// True while a battle is in progress and the user has fallen in it: the user is no longer among
// the living of side 1 (or lies at 0 health). A fallen user only watches until the battle ends,
// whatever health the user's record shows meanwhile.
bool user_fallen(const World& w);
// True while the user can still strike and cast: the battle is live and the user has not
// fallen.
bool user_fights(const World& w);

// The slot of the user's current target (`alive` of side 2 at `target_pos`), or -1 when
// target_pos names no living opponent.
int current_target(const World& w);

// Where a battle command that does not fit the state goes: the battle page while a battle is in
// progress, otherwise the main page of the user's city.
std::string battle_or_location(const World& w);

// Router commands `startBattle` and `nextEnemy`.
void start_battle(World& w, Command& c);
void next_enemy(World& w, Command& c);

}  // namespace rg
