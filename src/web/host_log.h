// The host's messages to the player, on standard error (never a request's path, argument or
// password).
#pragma once

#include <iostream>
#include <string_view>

namespace rg {

inline void host_log(std::string_view text) {
    std::cerr << "ristgrad: " << text << '\n';
}

}  // namespace rg
