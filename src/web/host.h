// The web host: serves the game's panes and windows to the user's browser on 127.0.0.1.
//
//   ristgrad [--game-dir DIR] [--port N] [--no-browser] [--seed N]
//   ristgrad --version | --help
//
// The game folder is DIR, or the per-user folder ($XDG_DATA_HOME/ristgrad, by default
// ~/.local/share/ristgrad); the shipped files are brought up to date there from the folder the
// program was installed or built with, and the program runs in it. It listens on 127.0.0.1
// and serves under a host name of this run's own; when it listens it prints one line,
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
    std::optional<uint64_t> seed;         // the random generator's seed; a random one when absent
    std::optional<std::string> game_dir;  // the per-user folder when absent
    bool print_version = false;
    bool print_help = false;
};

// "ristgrad VERSION", the line of --version.
std::string version_line();

// Nothing (after a message on standard error) when the arguments are not understood.
std::optional<HostOptions> parse_options(int argc, const char* const* argv);

// Runs the game until its main window closes; returns the process's exit status.
int run_game(const HostOptions& options);

}  // namespace rg
