// The combat subsystem's router commands in one list.
#include "combat/magic.h"
#include "combat/setup.h"
#include "pages/commands.h"

namespace rg {
namespace {

constexpr CommandEntry kCommands[] = {
    {"startBattle", start_battle},
    {"nextEnemy", next_enemy},
    {"useMagic", use_magic},
    {"usepos", use_pos},
};

}  // namespace

std::span<const CommandEntry> combat_commands() {
    return kCommands;
}

}  // namespace rg
