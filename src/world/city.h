// The two cities of the game.
#pragma once

#include <cstdint>
#include <string_view>

namespace rg {

// DedodaZoze, where a new character starts, and CapitalCity, a train ride away.
enum class City : uint8_t { dedoda, capital };

// The city's name as pages and files write it.
constexpr std::string_view city_name(City c) {
    return c == City::capital ? "CapitalCity" : "DedodaZoze";
}

}  // namespace rg
