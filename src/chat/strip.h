// The bottom strip `wb1`: the chat input line and the row of buttons, and the strip's router
// commands.
#pragma once

#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// The filter picture put in place of "#kuku#": it shows whether the simulated chatter runs.
std::string_view filter_button(bool chatter_on);

// The user's chat line for the typed text t (as it arrived, "%20" still in it). The name and
// the text are escaped, so nothing typed can act as HTML or script in the chat pane.
std::string user_chat_line(const World& w, std::string_view t);

// `kn`: the strip itself.
void strip_page(World& w, Command& c);
// `kukuper`: the filter button switches the simulated chatter on or off.
void toggle_chatter(World& w, Command& c);
// `addmess`: the typed line goes into the chat, which is drawn again.
void send_message(World& w, Command& c);
// `clear`: the chat pane empties its log.
void clear_chat_from_strip(World& w, Command& c);
// `invent`, `pered`: the inventory and the transfers page in the main pane (the battle page
// during a battle).
void open_inventory(World& w, Command& c);
void open_transfers(World& w, Command& c);
// `exit`: leaves the game as the menu's "Выход" does.
void leave_game(World& w, Command& c);

}  // namespace rg
