// One command of a pane's router: its parsed URL, the page it builds and its redirect.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "world/city.h"

namespace rg {

struct World;

// A page that later commands may add to at one point without drawing it again (the chat's
// log): `at` is where its growing part ends (its ending follows), and its entries are counted
// in the pane's own numbering, which never goes back.
struct Growth {
    size_t at = 0;
    uint64_t from = 0;  // of an addition: the entries the page held before it
    uint64_t to = 0;    // the entries the page holds (with the addition)
};

struct Command {
    std::string name;
    std::vector<std::string> args;
    std::string page;                     // the page buffer, empty at the start
    std::optional<std::string> redirect;  // the later of two requests wins
    // Where the page grows, for a page that can; with `adds`, the page is an addition: the
    // text that replaces what followed the growing point of the page the pane shows.
    std::optional<Growth> growth = std::nullopt;
    bool adds = false;
    // What the command's row of its table says besides the handler: the city whose pages it
    // shows (a CapitalCity command that does what a DedodaZoze one does is a row of the same
    // handler with City::capital), and a number (a shop's section; for a family such as
    // "shopcap1".."shopcap19" the number in the name).
    City city = City::dedoda;
    int number = 0;

    bool capital() const { return city == City::capital; }
    // The argument at i, or an empty text when there are fewer arguments.
    const std::string& arg(size_t i) const;
    void redirect_to(std::string url) { redirect = std::move(url); }
};

// The name of a command's row in `city`. A DedodaZoze page that CapitalCity has too is a row of
// the same handler there, named with "cap" after the DedodaZoze name ("kuz", "kuzcap"); the
// command table (app/commands.cpp) is checked against this rule when it is compiled. Every twin
// a page links to or returns to is written by this function.
std::string city_command(std::string_view name, City city);

// An error a handler does not handle itself (a template that cannot be read, an argument that
// is not a number where one is expected): it stops the command; the changes made so far stay.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The argument at i as a whole number, or CommandError.
int arg_int(const Command& c, size_t i);
// An index argument of a command: a plain decimal number, or nothing for any other text (the
// command then changes nothing).
std::optional<int> index_arg(const Command& c, size_t i);

using Handler = void (*)(World&, Command&);

// One row of a command table: the name in URLs, the handler, and what the row hands the
// handler in Command::city and Command::number.
struct CommandEntry {
    std::string_view name;
    Handler handler;
    City city = City::dedoda;
    int number = 0;
};
// Commands that differ only in a number ("shopcap1" ... "shopcap19"): prefix + first..last;
// the handler finds the number in Command::number.
struct FamilyEntry {
    std::string_view prefix;
    int first;
    int last;
    Handler handler;
    City city = City::dedoda;
};

}  // namespace rg
