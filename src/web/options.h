// The program's command line: what it is asked to do, and the texts of --help and --version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

struct HostOptions {
    int port = 0;  // 0: any free port
    bool open_browser = true;
    // --tab: a tab of the default browser rather than the game's own window.
    bool tab = false;
    // --browser PROGRAM: the browser that opens the game's own window.
    std::optional<std::string> browser;
    std::optional<uint64_t> seed;         // the random generator's seed; a random one when absent
    std::optional<std::string> game_dir;  // the per-user folder when absent
    bool print_version = false;
    bool print_help = false;
    // --remove-shipped-files: the uninstaller's tidying of the game folder, then exit.
    bool remove_shipped_files = false;
};

// "ristgrad VERSION", the line of --version.
std::string version_line();

// The usage lines and the explanation of every option, as --help prints them.
std::string help_text();

// Nothing (after a message on standard error) when the arguments are not understood.
std::optional<HostOptions> parse_options(int argc, const char* const* argv);

}  // namespace rg
