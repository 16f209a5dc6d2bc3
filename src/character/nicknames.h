// Handles of the imagined players: names of generated fighters (the first 220) and of the
// simulated chatters.
#pragma once

#include <array>
#include <string_view>

namespace rg {

inline constexpr size_t kNicknameCount = 231;
extern const std::array<std::string_view, kNicknameCount> nicknames;

}  // namespace rg
