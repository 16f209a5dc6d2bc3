// The command URL routers of the panes. A URL "about:" + name + "=" + args (each followed by
// ";") is parsed, the matching handler runs, and the result tells the host what the pane shows.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/command.h"

namespace rg {

struct ParsedUrl {
    std::string name;
    std::vector<std::string> args;
};
// Steps 2 to 5 of the router: strip the first "about:", split name and arguments.
ParsedUrl parse_command_url(std::string_view url);

class CommandTable {
  public:
    void add(std::span<const CommandEntry> entries);
    void add(std::span<const FamilyEntry> families);
    // Runs the matching handler; false when no command has that name.
    bool dispatch(World& w, Command& c) const;
    bool has(std::string_view name) const;

  private:
    std::map<std::string, Handler, std::less<>> plain_;
    std::vector<FamilyEntry> families_;
};

enum class Outcome {
    show,    // the pane shows `page` (possibly empty)
    cancel,  // the pane keeps its page
    allow,   // "about:blank": an empty page
    add,     // the pane's page grows: `page` replaces what follows its growing point
};

struct RouteResult {
    Outcome outcome = Outcome::cancel;
    std::string page;
    std::optional<std::string> redirect;  // a URL for the same pane, run as its own command
    std::optional<Growth> growth;         // see Command::growth
};

// One navigation against a command table: the main pane's router recomputes the user's
// character first. A handler's CommandError is reported with its text, any other exception as
// an internal error; either way the pane keeps its page.
RouteResult route_table(World& w, const CommandTable& table, std::string_view url, bool main_pane);

// The main pane's router: recomputes the user's character first, then runs the command.
// An exception inside a handler is reported in a message box; the pane keeps its page.
RouteResult route_main(World& w, std::string_view url);
// The routers of the chat pane and the bottom strip follow the same URL form.
RouteResult route_chat(World& w, std::string_view url);
RouteResult route_strip(World& w, std::string_view url);
RouteResult route_pane(World& w, int pane_index, std::string_view url);

// Runs a URL and every redirect that follows it, as the panes would, and returns the final
// result (tests and the engine's own navigations use it; at most 32 redirects are followed).
RouteResult navigate_fully(World& w, int pane_index, std::string_view url);

const CommandTable& main_commands();
const CommandTable& chat_commands();
const CommandTable& strip_commands();

}  // namespace rg
