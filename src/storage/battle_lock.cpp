/*
 * Shows the refusal and returns true while a battle runs; otherwise does nothing.
 */
#include "storage/battle_lock.h"

#include <string>

#include "world/world.h"

namespace rg {

bool refused_in_battle(World& w, std::string_view refusal) {
    if (!w.battle.running) return false;
    w.platform.message(std::string(refusal), BoxKind::warning, "Ристград");
    return true;
}

}  // namespace rg
