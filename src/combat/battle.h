// The battle record: rosters and living fighters of both sides as character slot numbers.
#pragma once

#include <array>
#include <cstdint>

namespace rg {

inline constexpr size_t kRosterMax = 1000;

struct BattleRecord {
    std::array<uint8_t, 2> roster_size{};
    std::array<uint8_t, 2> alive_count{};
    std::array<std::array<uint16_t, kRosterMax>, 2> roster{};
    std::array<std::array<uint16_t, kRosterMax>, 2> alive{};
};

}  // namespace rg
