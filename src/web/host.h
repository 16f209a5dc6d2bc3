// The web host: serves the game's panes and windows to the user's browser on 127.0.0.1.
//
//   ristgrad [--port N] [--no-browser] [--seed N]
//
// Runs in the current directory, which is the game folder. It listens on 127.0.0.1 and serves
// under a host name of this run's own; when it listens it prints one line,
// "http://ristgrad-<random>.localhost:PORT/?t=TOKEN", to standard output and opens it in the
// user's browser; everything else it has to say goes to standard error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rg {

struct HostOptions {
    int port = 0;  // 0: any free port
    bool open_browser = true;
    std::optional<uint64_t> seed;  // the random generator's seed; a random one when absent
};

// Nothing (after a message on standard error) when the arguments are not understood.
std::optional<HostOptions> parse_options(int argc, const char* const* argv);

// Runs the game until its main window closes; returns the process's exit status.
int run_game(const HostOptions& options);

}  // namespace rg
