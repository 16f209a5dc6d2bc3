// What the host needs to know of the operating system it runs on: where the program lies, the
// per-user game folder, the command line as UTF-8. One file per system implements it
// (program_posix.cpp, program_windows.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rg {

// The running program's own file; empty when the system does not say.
std::filesystem::path program_path();

// The per-user game folder, or nothing (after no message) when the system names none.
std::optional<std::filesystem::path> per_user_game_folder();

// Linux's per-user game folder: $XDG_DATA_HOME/ristgrad, or ~/.local/share/ristgrad when that is
// unset or not absolute. Nothing when neither variable names an absolute folder.
std::optional<std::filesystem::path> default_game_folder(const char* xdg_data_home,
                                                         const char* home);

// How --help names the per-user folder.
std::string per_user_folder_description();

// Why per_user_game_folder() found nothing, for the message that asks for --game-dir.
std::string per_user_folder_missing();

// The program's arguments as UTF-8 texts, argv[0] first.
std::vector<std::string> utf8_arguments(int argc, char** argv);

// Where the program's messages go. A program started from a console or with its output taken
// (a pipe, a file) writes there as usual; one started from the desktop has no console (and
// shows none): its messages go to "ristgrad.log" in the game folder once that is known.
void connect_to_console();
void log_to_game_folder_without_console(const std::filesystem::path& folder);

}  // namespace rg
