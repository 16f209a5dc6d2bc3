/*
 * Turns the command line into a HostOptions value and builds the texts for --version and --help.
 * parse_options walks the arguments once, handing numeric values to number(), and only records
 * what was asked: printing the version or help, or removing files, is left to the caller. A
 * rejected command line gives an empty result after a message, so no partly filled options get
 * out.
 */
#include "web/options.h"

#include <iostream>

#include "system/app_window.h"
#include "system/program.h"
#include "web/host_log.h"

#ifndef RISTGRAD_VERSION
// Must be a string literal, because version_line() joins it to the text before it at compile time.
#define RISTGRAD_VERSION "0"
#endif

namespace rg {
namespace {

constexpr std::string_view kUsage =
    "usage: ristgrad [--game-dir DIR] [--port N] [--browser PROGRAM | --tab | --no-browser]\n"
    "                [--seed N]\n"
    "       ristgrad --version | --help\n";

// "%b" and "%s" are filled in by help_text(), which searches for them without checking the result,
// so both must stay in this text.
constexpr std::string_view kHelp =
    "Ристград offline: a single-player fighting game played in your own browser.\n"
    "\n"
    "The program serves the game on 127.0.0.1, prints its address (with a one-time key) and\n"
    "opens it in a window of its own: an application window of a Chromium-family browser\n"
    "(%b), with a browser profile of the game's own in the game\n"
    "folder. Closing that window ends the game, as \"Выход\" does (with the auto-save when it\n"
    "is ticked). Without such a browser the game opens in a tab of your default browser, and\n"
    "ends when no page of it has been open for five minutes. A second start on the same game\n"
    "folder shows the running game and exits.\n"
    "\n"
    "  --game-dir DIR  keep the game (saves, settings, character sheets) in DIR instead of\n"
    "                  %s\n"
    "  --port N        listen on port N (0, the default, takes any free port)\n"
    "  --browser PROGRAM  open the game's window with this Chromium-family browser (a name\n"
    "                  looked up as above, or a path)\n"
    "  --tab           open the game in a tab of the default browser, not in a window\n"
    "  --no-browser    only print the address, do not open a browser\n"
    "  --seed N        start the random generator from N (the same game every time)\n"
    "  --remove-shipped-files  remove the game's own files (pages, pictures, item base) from\n"
    "                  the game folder and exit, leaving saves, settings, character sheets\n"
    "                  and battle logs (the uninstaller does this)\n"
    "  --version       print the version and exit\n"
    "  --help          print this text and exit\n";

// Accepts plain decimal digits only: a sign, a blank, an empty text or a value above max gives
// nothing. max must be at least 9, or max - d could wrap around.
std::optional<uint64_t> number(const char* text, uint64_t max) {
    if (!text || !*text) return std::nullopt;
    uint64_t v = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        unsigned d = static_cast<unsigned>(*p - '0');
        // Tests before multiplying, so v * 10 + d can neither pass max nor overflow. With max
        // 65535, "65536" reaches v = 6553 and d = 6; (65535 - 6) / 10 is 6552, so it is refused,
        // while a last digit of 5 gives 6553 and passes.
        if (v > (max - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

}  // namespace

std::string version_line() {
    return "ristgrad " RISTGRAD_VERSION;
}

std::string help_text() {
    std::string help(kHelp);
    // "%s" goes first: it stands after "%b" in the text, so a "%s" inside the inserted browser
    // description would otherwise be found instead.
    help.replace(help.find("%s"), 2, per_user_folder_description());
    help.replace(help.find("%b"), 2, window_browser_description());
    return std::string(kUsage) + '\n' + help;
}

// Parsing goes on after --version or --help, so a bad argument later still fails the whole line.
// When an option is repeated, its last value wins.
std::optional<HostOptions> parse_options(int argc, const char* const* argv) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--no-browser") {
            o.open_browser = false;
        } else if (a == "--version") {
            o.print_version = true;
        } else if (a == "--help" || a == "-h") {
            o.print_help = true;
        } else if (a == "--port" && i + 1 < argc) {
            // The next argument is taken as the value even if it looks like an option.
            auto v = number(argv[++i], 65535);
            if (!v) return host_log("--port takes a number from 0 to 65535"), std::nullopt;
            o.port = static_cast<int>(*v);
        } else if (a == "--remove-shipped-files") {
            o.remove_shipped_files = true;
        } else if (a == "--tab") {
            o.tab = true;
        } else if (a == "--browser" && i + 1 < argc) {
            o.browser = argv[++i];
            if (o.browser->empty()) return host_log("--browser takes a program"), std::nullopt;
        } else if (a == "--seed" && i + 1 < argc) {
            auto v = number(argv[++i], UINT64_MAX);
            if (!v) return host_log("--seed takes a whole number"), std::nullopt;
            o.seed = *v;
        } else if (a == "--game-dir" && i + 1 < argc) {
            o.game_dir = argv[++i];
            if (o.game_dir->empty()) return host_log("--game-dir takes a folder"), std::nullopt;
        } else {
            // Also reached when an option that needs a value comes last, since its i + 1 < argc
            // test fails.
            std::cerr << kUsage;
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (o.tab && o.browser) return host_log("--tab and --browser exclude each other"), std::nullopt;
    return o;
}

}  // namespace rg
