#include <cstdlib>

#include "system/program.h"

namespace rg {
namespace fs = std::filesystem;

fs::path program_path() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

std::optional<fs::path> default_game_folder(const char* xdg_data_home, const char* home) {
    if (xdg_data_home && *xdg_data_home == '/') return fs::path(xdg_data_home) / "ristgrad";
    if (home && *home == '/') return fs::path(home) / ".local" / "share" / "ristgrad";
    return std::nullopt;
}

std::optional<fs::path> per_user_game_folder() {
    return default_game_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string per_user_folder_description() {
    return "$XDG_DATA_HOME/ristgrad (by default ~/.local/share/ristgrad)";
}

std::string per_user_folder_missing() {
    return "no per-user folder for the game (HOME is not set)";
}

// The system hands the arguments over as bytes, which are UTF-8 here.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

// A Linux program always has its standard streams.
void connect_to_console() {}
void log_to_game_folder_without_console(const fs::path&) {}

}  // namespace rg
