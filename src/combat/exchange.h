// One exchange of blows between two fighters, the steps of a single blow, the death check that
// follows every exchange, and the user's own turn against the current target.
//
// Every rule draws from w.rng in the order it is written; the tests script those draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

struct World;
struct player;
struct item;

// "M:S" of the play clock (minutes and seconds, no leading zeros), the stamp of log lines.
std::string battle_stamp(const World& w);

// True when `attack` holds exactly c's props.b_attacks zone digits and `block` exactly its
// props.b_blocks, each digit 1 to 5. `hit`, `useMagic` and `usepos` change nothing for
// strings that fail this: a longer string must not buy extra blows.
bool zone_strings_fit(const player& c, std::string_view attack, std::string_view block);

// One exchange: pair[0] strikes once per digit of attacks[0], then pair[1] once per digit of
// attacks[1]; blocks[i] are the zones pair[i] covers. Returns the exchange's log lines, newest
// first. Dead fighters still strike: the callers remove them afterwards.
std::string exchange(World& w, std::array<uint16_t, 2> pair, std::array<std::string, 2> attacks,
                     std::array<std::string, 2> blocks);

// The steps of one blow, for tests and the balance figures.
void hand_damage(World& w, player& f, int parity);
int dodge_chance(const player& defender, const player& attacker);
int crit_chance(const player& attacker, const player& defender);
int zone_armour(World& w, const player& defender, int zone);
int16_t blow_damage(World& w, const player& attacker, const player& defender, const item& weapon,
                    int zone);
std::string weapon_magic(World& w, player& attacker, player& defender, bool half);

// The kill experience of the experience table row `up` (the last row for an `up` past the
// table), and the share of it that `damage` taken from `victim` is worth: 0 when the victim's
// health is not above 0.
double kill_experience(const World& w, unsigned up);
double experience_for(const World& w, double damage, const player& victim, unsigned up);

// How a death line reads: after the user's turn, after a timer exchange, inside a spell's block.
enum class DeathLine { user_turn, timer, spell };
std::string death_line(const World& w, const player& dead, int side, DeathLine style);

// Removes the fighters of `side` (0 or 1) below 1 health from its living list, the last living
// one taking each hole, and puts one death line per fighter in front of `text`.
void death_check_side(World& w, int side, std::string& text, DeathLine style);
// Side 1, then side 2.
void death_check(World& w, std::string& text, DeathLine style);

// The user's turn against the current target with the user's zone strings: the target picks its
// zones, the exchange runs, the dead leave, the separator closes the block, and the end of the
// battle goes in front when a side is empty. Empty when the target or the user is not above 0
// health or there is no target. The caller puts the text in front of the battle log.
std::string user_turn(World& w, std::string_view attack, std::string_view block);

// The separator that ends every block of the battle log.
inline constexpr std::string_view kLogSeparator = "<script>dv ()</script>";

}  // namespace rg
