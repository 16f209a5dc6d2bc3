// The location pages of the two cities, the railway station and the journey between them.
#pragma once

#include <string>

namespace rg {

struct World;

// Portrait snippet N (0..12) shown on location pages; empty for any other number.
std::string portrait_snippet(int obraz);

}  // namespace rg
