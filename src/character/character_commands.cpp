// The character subsystem's router commands in one list: the panel's sheet, dressing, the
// inventory pages and the raising page.
#include <vector>

#include "character/equipment.h"
#include "character/inventory_pages.h"
#include "character/panel.h"
#include "character/raising.h"
#include "pages/commands.h"

namespace rg {

std::span<const CommandEntry> character_commands() {
    static const std::vector<CommandEntry> all = [] {
        std::vector<CommandEntry> v;
        for (auto part :
             {panel_commands(), equipment_commands(), inventory_commands(), raising_commands()})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}

}  // namespace rg
