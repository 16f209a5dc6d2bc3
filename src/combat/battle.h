// The battle record: rosters and living fighters of both sides as character slot numbers, and
// the figures the end-of-battle view shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rg {

inline constexpr size_t kRosterMax = 1000;

// Which application page the battle came from, for the character's history.
enum class BattleKind : uint8_t { single, beginners, group };

struct BattleRecord {
    std::array<uint8_t, 2> roster_size{};
    std::array<uint8_t, 2> alive_count{};
    std::array<std::array<uint16_t, kRosterMax>, 2> roster{};
    std::array<std::array<uint16_t, kRosterMax>, 2> alive{};
    BattleKind kind = BattleKind::single;
};

// The user's figures of the last finished battle, as decimal texts: the damage dealt and the
// experience credited ("0" after a draw or a loss). Kept from the end of one battle until the
// next one ends; the end-of-battle view and its chat notice show them. `money` is what the
// credited experience paid (the history records it).
struct BattleResult {
    std::string damage = "0";
    std::string experience = "0";
    double money = 0;
};

}  // namespace rg
