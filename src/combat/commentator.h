// The battle commentator's 70 lines: line n (1 to 70) is commentator_lines[n - 1].
#pragma once

#include <array>
#include <string_view>

namespace rg {

inline constexpr size_t kCommentatorLines = 70;
extern const std::array<std::string_view, kCommentatorLines>& commentator_lines;

}  // namespace rg
