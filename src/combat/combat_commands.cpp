// The combat subsystem's router commands in one list.
#include <vector>

#include "combat/applications.h"
#include "combat/battle_page.h"
#include "combat/magic.h"
#include "combat/setup.h"
#include "pages/commands.h"

namespace rg {
namespace {

// Only the commands not supplied by application_commands() or battle_page_commands(); the function
// below joins all three.
constexpr CommandEntry kCommands[] = {
    {"startBattle", start_battle},
    {"nextEnemy", next_enemy},
    {"useMagic", use_magic},
    {"usepos", use_pos},
};

}  // namespace

std::span<const CommandEntry> combat_commands() {
    // Static because the returned span points into this vector; a local one would leave it
    // dangling. The lists are joined once, on the first call.
    static const std::vector<CommandEntry> all = [] {
        std::vector<CommandEntry> v;
        for (auto part : {std::span<const CommandEntry>(kCommands), application_commands(),
                          battle_page_commands()})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}

}  // namespace rg
