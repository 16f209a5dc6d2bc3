/*
 * Finds or creates the game folder and brings the shipped files in it up to date. open_game_folder
 * comes first and gives the path; prepare_game_folder then works on that path and at its end makes
 * it the current directory. Failures are logged here and returned as nothing or false, so the
 * caller need only stop.
 */
#include "web/game_folder.h"

#include "system/program.h"
#include "system/utf8_path.h"
#include "web/host_log.h"
#include "web/shipped_files.h"

#ifndef RISTGRAD_DATA_DIR
#define RISTGRAD_DATA_DIR ""
#endif

namespace rg {
namespace fs = std::filesystem;

std::optional<fs::path> chosen_game_folder(const HostOptions& options) {
    // A relative --game-dir is resolved against the current directory, so this must run before
    // prepare_game_folder changes it.
    if (options.game_dir) return fs::absolute(path_from_utf8(*options.game_dir));
    auto game = per_user_game_folder();
    if (!game) host_log(per_user_folder_missing() + "; name one with --game-dir");
    return game;
}

std::optional<fs::path> open_game_folder(const HostOptions& options) {
    std::optional<fs::path> game = chosen_game_folder(options);
    if (!game) return std::nullopt;
    std::error_code ec;
    fs::create_directories(*game, ec);
    if (!fs::is_directory(*game, ec)) {
        host_log("the game folder " + utf8_of(*game) + " cannot be created");
        return std::nullopt;
    }
    fs::path real = fs::canonical(*game, ec);
    // If the links cannot be resolved, the path is used as it was chosen.
    return ec ? *game : real;
}

bool prepare_game_folder(const fs::path& game) {
    std::vector<fs::path> looked = shipped_folder_candidates(program_path(), RISTGRAD_DATA_DIR);
    bool refreshed = false;
    for (const fs::path& dir : looked) {
        auto manifest = read_manifest(dir);
        if (!manifest) continue;
        std::string error;
        // The first candidate with a manifest decides: when its refresh fails, the later ones are
        // not tried.
        if (!refresh_game_folder(dir, *manifest, game, error)) {
            host_log("the game folder cannot be brought up to date: " + error);
            return false;
        }
        refreshed = true;
        break;
    }
    // A folder that holds a complete game of its own plays without an installation.
    if (!refreshed && !read_manifest(game)) {
        std::string where;
        for (const fs::path& dir : looked) where += "\n  " + utf8_of(dir);
        where += "\n  " + utf8_of(game);
        host_log("the game's own files (pages, pictures, item base) were not found; looked in:" +
                 where + "\nReinstall the game, or run it from its build folder.");
        return false;
    }
    std::error_code ec;
    fs::current_path(game, ec);
    return true;
}

}  // namespace rg
