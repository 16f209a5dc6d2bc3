// Small checks on page texts shared by the engine tests.
#pragma once

#include <string>
#include <string_view>

namespace rg {

// True when the page contains the part.
inline bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace rg
