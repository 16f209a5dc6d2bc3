// The chat pane `wb2`: the chat log, the lines others add to it, and the pane's router
// commands. Other subsystems post to the chat through append_chat_line only.
#pragma once

#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// The game's name in the welcome line links to the game's own help page: offline there is no
// site to visit, and a dead address would be the first link a new player clicks.
inline constexpr std::string_view kGameSiteAddress = "/help.htm";

// The one line without a time stamp, drawn when the pane first opens.
std::string welcome_line();

// "(br)(font class=date)" M ":" S "(/font) ": the start of a chat line at the current
// `play_time` (M minutes, S seconds, plain decimal).
std::string chat_stamp(const World& w);
// The start of a spoken line: the stamp, then the speaker in square brackets. `speaker` is
// inserted as it stands; a name that comes from outside must be escaped first.
std::string spoken_head(const World& w, std::string_view speaker);

// Appends one entry to the chat log (a further "(br)" inside it starts another line on the
// page). The log is never trimmed; only `clear` empties it.
void append_chat_line(World& w, std::string line);
// Every line of the log, each followed by CR LF.
std::string chat_log_text(const World& w);

// The chat page as `addmess` and `main_chat` draw it: "chat.txt" with the log, neutralised,
// its markup turned into HTML, and the placeholders filled.
std::string chat_page(World& w);

// `addmess`, `main_chat`: the chat page drawn again from the log.
void redraw_chat(World& w, Command& c);
// `main_chat_pr`: the pane opens with the welcome line.
void open_chat(World& w, Command& c);
// `clear`: empties the log.
void clear_chat(World& w, Command& c);

}  // namespace rg
