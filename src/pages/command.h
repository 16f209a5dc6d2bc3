// One command of a pane's router: its parsed URL, the page it builds and its redirect.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

struct World;

struct Command {
    std::string name;
    std::vector<std::string> args;
    std::string page;                     // the page buffer, empty at the start
    std::optional<std::string> redirect;  // the later of two requests wins

    // The argument at i, or an empty text when there are fewer arguments.
    const std::string& arg(size_t i) const;
    void redirect_to(std::string url) { redirect = std::move(url); }
};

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
using FamilyHandler = void (*)(World&, Command&, int number);

struct CommandEntry {
    std::string_view name;
    Handler handler;
};
// Commands that differ only in a number ("shopcap1" ... "shopcap19"): prefix + first..last.
struct FamilyEntry {
    std::string_view prefix;
    int first;
    int last;
    FamilyHandler handler;
};

}  // namespace rg
