// A game in a tab of the default browser has no window whose close ends it: it ends when no page
// of it has been connected for a long time (reloads, a browser starting again and short drops
// of the connection come back well within it).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace rg {

inline constexpr std::chrono::milliseconds kLongestAbsence = std::chrono::minutes(5);

// Given how many pages are connected now, when the last one left and when the tab was opened:
// nothing when the game must end now, else how long until the next look (a connected page is
// looked at again a whole absence later).
std::optional<std::chrono::milliseconds> until_absence_ends_game(
    int64_t connected, std::chrono::steady_clock::time_point last_left,
    std::chrono::steady_clock::time_point tab_opened, std::chrono::steady_clock::time_point now);

}  // namespace rg
