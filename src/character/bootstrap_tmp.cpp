// TEMPORARY: lets the spine link before the character subsystem lands. Delete this file when
// character/derived.cpp and character/panel.cpp exist.
#include "app/world.h"
#include "character/panel.h"

namespace rg {
void fill_character_panel(World&, std::string&) {}
std::string stats_block(const World&, const player&) {
    return {};
}
}  // namespace rg
#include "character/equipment.h"
namespace rg {
void equipment_block(World&, std::string&, BlockMode) {}
}  // namespace rg
