// Starting another program on Linux (the browser, its opener). The game takes the end signals on
// a thread of its own and ignores a broken pipe; a program it starts gets the system's defaults
// back, and its chatter joins neither the address line nor the game's log.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace rg {

// Starts `program` (a path, or with `search_path` a name looked up on PATH) with `args`, its
// standard input and output on /dev/null, and its error output there too unless `keep_errors`.
// The process's number, or nothing when it could not be started.
std::optional<pid_t> spawn_quietly(const std::string& program, const std::vector<std::string>& args,
                                   bool search_path, bool keep_errors);

}  // namespace rg
