// The battle record: rosters and living fighters of both sides as character slot numbers, the
// battle's state and log, and the figures the end-of-battle view shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/player.h"

namespace rg {

// The most fighters one side can hold: every character slot but the blank template (slot 0).
// Both sides share the slots, so together they never hold more either.
inline constexpr size_t kSideMax = kCharacterCount - 1;

// Which application page the battle came from, for the character's history.
enum class BattleKind : uint8_t { single, beginners, group };

// Both sides of a battle as character slot numbers; index 0 is side 1 (the user's), index 1
// side 2.
struct BattleSides {
    // Fighters each side started with, 0 to kSideMax; a clone cast in the battle adds one.
    std::array<uint16_t, 2> roster_size{};
    // Fighters of each side still alive, 0 to roster_size; a side at 0 has lost.
    std::array<uint16_t, 2> alive_count{};
    // Character slots (1 to 205) of each side as the battle started, the first roster_size
    // valid; entry 0 of side 1 is the user. Never reordered during the battle.
    std::array<std::array<uint16_t, kSideMax>, 2> roster{};
    // Character slots of the living fighters, the first alive_count valid: a copy of roster at
    // the start; a fallen fighter's place is taken by the last living one.
    std::array<std::array<uint16_t, kSideMax>, 2> alive{};
};

// True when `slot` is among the living fighters of side index `side` (0 or 1). A fighter who
// died left that list, whatever its health became afterwards.
inline bool among_living(const BattleSides& b, size_t side, uint16_t slot) {
    if (side > 1) return false;
    for (size_t i = 0; i < b.alive_count[side]; ++i)
        if (b.alive[side][i] == slot) return true;
    return false;
}

// The user's figures of the last finished battle. Kept from the end of one battle until the
// next one ends; the end-of-battle view and its chat notice show them, the history records them.
struct BattleResult {
    // The damage the user dealt (its damage_dealt, -32768 to 32767) as a decimal text.
    std::string damage = "0";
    // The experience credited (0 to 4294967295) as a decimal text; "0" after a draw or a loss.
    std::string experience = "0";
    // The level the credited experience raised the user to (1 to 21); 0 when it raised none.
    int32_t level_reached = 0;
    uint16_t free_stats = 0;   // stat points the credited experience gave
    uint16_t free_skills = 0;  // skill points it gave
    uint16_t free_osob = 0;    // special-ability points it gave
    double money = 0;          // кр. the experience table's steps paid on the way, 0 or more
};

// The battle in progress, or the last one until the next begins.
struct BattleRecord {
    BattleSides sides;        // who fights on either side, and who still lives
    uint16_t next_slot = 1;   // the character slot the next generated fighter takes
    int16_t target_pos = -1;  // the user's current target: a position in the other side's list
    bool running = false;     // from the battle's start until the user has seen its end
    bool armed = false;       // an armed battle (weapons wear out), not a fist fight
    BattleKind kind = BattleKind::single;  // the kind of application it came from, for the history
    // The log as the battle page shows it: newest entry first, trimmed while the user fights.
    std::string log;
    // Every entry put in front of the log since the battle began, oldest first and never
    // trimmed: the kept page of a finished battle holds the whole of it.
    std::vector<std::string> log_entries;
    BattleResult result;  // the user's figures of the last finished battle
    // The kept page of the last finished battle's log ("logs/<name>/<stamp>.html"), or empty.
    std::string log_file;
    // The application page the user last saw ("zayavka", ...): where a refused application
    // returns and where the end of its battle offers to go back to.
    std::string application_page;
};

}  // namespace rg
