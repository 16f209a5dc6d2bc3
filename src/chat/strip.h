// The bottom strip `wb1`: the chat input line and the row of buttons, and the strip's router
// commands (`kn`, `kukuper`, `addmess`, `clear`, `invent`, `pered`, `exit`).
#pragma once

#include <string>
#include <string_view>

namespace rg {

struct World;

// The filter picture put in place of "#kuku#": it shows whether the simulated chatter runs.
std::string_view filter_button(bool chatter_on);

// The user's chat line for the typed text t (as it arrived, "%20" still in it). The name and
// the text are escaped, so nothing typed can act as HTML or script in the chat pane.
std::string user_chat_line(const World& w, std::string_view t);

}  // namespace rg
