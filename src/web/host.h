// The web host: serves the game's panes and windows to the user's browser on 127.0.0.1.
//
//   ristgrad [--game-dir DIR] [--port N] [--browser PROGRAM | --tab | --no-browser] [--seed N]
//   ristgrad --version | --help | --remove-shipped-files
//
// The game folder is DIR, or the per-user folder ($XDG_DATA_HOME/ristgrad, by default
// ~/.local/share/ristgrad, on Linux); the shipped files are brought up to date there from the
// folder the program was installed or built with, and the program runs in it. It listens on
// 127.0.0.1 and serves under a host name of this run's own; when it listens it prints one line,
// "http://ristgrad-<random>.localhost:PORT/?t=TOKEN", to standard output and opens it in a
// window of its own (or the user's browser); everything else it has to say goes to standard
// error.
//
// The host's parts: options.cpp (the command line), game_folder.cpp (the folder played in),
// routes.cpp (what each request gets), host.cpp (start, the game thread, the end), desktop.cpp
// (the game's window, its notification-area icon, a tab left alone). What differs
// between systems lies in files of its own: system_*, browser_*, signals_*, sockets_*,
// readiness_*.
#pragma once

#include "web/options.h"

namespace rg {

// Runs the game until its main window closes; returns the process's exit status.
int run_game(const HostOptions& options);

}  // namespace rg
