// The command URL router mechanism. A URL "about:" + name + "=" + args (each followed by ";")
// is parsed, the matching handler of a table runs, and the result tells the host what the pane
// shows. The tables themselves and the routers of the four panes are app/commands.h.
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

// One pane's commands: plain names and number families, and what runs before every command
// of the pane (the main pane recomputes the user's character; the hook is filled by the layer
// that knows characters, so the router itself knows none).
class CommandTable {
  public:
    using Before = void (*)(World&);

    void add(std::span<const CommandEntry> entries);
    void add(std::span<const FamilyEntry> families);
    void set_before(Before before) { before_ = before; }
    void run_before(World& w) const {
        if (before_) before_(w);
    }
    // Runs the matching handler; false when no command has that name.
    bool dispatch(World& w, Command& c) const;
    bool has(std::string_view name) const;

  private:
    std::map<std::string, CommandEntry, std::less<>> plain_;
    std::vector<FamilyEntry> families_;
    Before before_ = nullptr;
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

// One navigation against a command table: the table's hook runs first. A handler's
// CommandError is reported with its text, any other exception as an internal error; either way
// the pane keeps its page.
RouteResult route_table(World& w, const CommandTable& table, std::string_view url);

}  // namespace rg
