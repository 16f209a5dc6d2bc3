// The routers of the four panes and the one command table they read (app/commands.cpp lists
// every command the game answers).
#pragma once

#include <string_view>

#include "pages/router.h"
#include "platform/platform.h"

namespace rg {

struct World;

const CommandTable& main_commands();
const CommandTable& chat_commands();
const CommandTable& strip_commands();
const CommandTable& room_commands();

// The main pane's router: recomputes the user's character first, then runs the command.
// An exception inside a handler is reported in a message box; the pane keeps its page.
RouteResult route_main(World& w, std::string_view url);
// The routers of the chat pane and the bottom strip follow the same URL form.
RouteResult route_chat(World& w, std::string_view url);
RouteResult route_strip(World& w, std::string_view url);
// The router of a pane (the right pane shows the chat room's list).
RouteResult route_pane(World& w, Pane pane, std::string_view url);

// Runs a URL and every redirect that follows it, as the panes would, and returns the final
// result (tests use it; at most kMaxNavigationHops URLs are run).
RouteResult navigate_fully(World& w, Pane pane, std::string_view url);

}  // namespace rg
