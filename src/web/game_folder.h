// The game folder the program plays in: the one named by --game-dir, or the per-user one.
#pragma once

#include <filesystem>
#include <optional>

#include "web/options.h"

namespace rg {

// The game folder the options name (--game-dir, or the per-user one), neither made nor
// prepared; nothing, after saying why, when the system names none.
std::optional<std::filesystem::path> chosen_game_folder(const HostOptions& options);

// The game folder, created if need be, as an absolute path without links. Nothing, after
// saying why on standard error, when there is none.
std::optional<std::filesystem::path> open_game_folder(const HostOptions& options);

// Makes the folder ready to play in (its shipped files current) and the current directory; run
// only under the folder's lock, so that no second start rewrites files the first is reading.
// False, after saying why on standard error, when there is no game to play.
bool prepare_game_folder(const std::filesystem::path& game);

}  // namespace rg
