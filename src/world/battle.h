// The battle record: rosters and living fighters of both sides as character slot numbers, the
// battle's state and log, and the figures the end-of-battle view shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rg {

inline constexpr size_t kRosterMax = 1000;

// Which application page the battle came from, for the character's history.
enum class BattleKind : uint8_t { single, beginners, group };

// Both sides of a battle as character slot numbers.
struct BattleSides {
    std::array<uint8_t, 2> roster_size{};
    std::array<uint8_t, 2> alive_count{};
    std::array<std::array<uint16_t, kRosterMax>, 2> roster{};
    std::array<std::array<uint16_t, kRosterMax>, 2> alive{};
};

// True when `slot` is among the living fighters of side index `side` (0 or 1). A fighter who
// died left that list, whatever its health became afterwards.
inline bool among_living(const BattleSides& b, size_t side, uint16_t slot) {
    if (side > 1) return false;
    for (size_t i = 0; i < b.alive_count[side]; ++i)
        if (b.alive[side][i] == slot) return true;
    return false;
}

// The user's figures of the last finished battle, as decimal texts: the damage dealt and the
// experience credited ("0" after a draw or a loss). Kept from the end of one battle until the
// next one ends; the end-of-battle view and its chat notice show them.
struct BattleResult {
    std::string damage = "0";
    std::string experience = "0";
    // What the credited experience brought the user: the level it raised the user to (0 when
    // it raised none), the free points it gave, and the money it paid (the history records it).
    int32_t level_reached = 0;
    uint16_t free_stats = 0;
    uint16_t free_skills = 0;
    uint16_t free_osob = 0;
    double money = 0;
};

// The battle in progress, or the last one until the next begins.
struct BattleRecord {
    BattleSides sides;
    uint16_t next_slot = 1;   // the character slot the next generated fighter takes
    int16_t target_pos = -1;  // the user's current target: a position in the other side's list
    bool running = false;     // from the battle's start until the user has seen its end
    bool armed = false;       // an armed battle (weapons wear out), not a fist fight
    BattleKind kind = BattleKind::single;
    // The log as the battle page shows it: newest entry first, trimmed while the user fights.
    std::string log;
    // Every entry put in front of the log since the battle began, oldest first and never
    // trimmed: the kept page of a finished battle holds the whole of it.
    std::vector<std::string> log_entries;
    BattleResult result;
    // The kept page of the last finished battle's log ("logs/<name>/<stamp>.html"), or empty.
    std::string log_file;
    // The application page the user last saw ("zayavka", ...): where a refused application
    // returns and where the end of its battle offers to go back to.
    std::string application_page;
};

}  // namespace rg
