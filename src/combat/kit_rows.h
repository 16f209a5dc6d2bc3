// The outfit kits of generated fighters as fixed data: kit k is kit_rows[k - 1].
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rg {

struct KitRow {
    int level = 0;
    // Catalogue shortnames by kit position; an empty name holds no item.
    std::array<std::string_view, 15> items{};
    // Stat bonuses in stat key order (strength first, sword last).
    std::array<int16_t, 19> stats{};
};

inline constexpr size_t kKitCount = 233;
extern const std::array<KitRow, kKitCount> kit_rows;

}  // namespace rg
