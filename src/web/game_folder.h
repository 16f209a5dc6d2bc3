// The game folder the program plays in: the one named by --game-dir, or the per-user one.
#pragma once

#include <filesystem>
#include <optional>

#include "web/options.h"

namespace rg {

// The game folder the options name (--game-dir, or the per-user one), not yet prepared;
// nothing, after saying why, when the system names none.
std::optional<std::filesystem::path> chosen_game_folder(const HostOptions& options);

// The game folder ready to play in: created if need be, its shipped files current, made the
// current directory. Nothing, after saying why on standard error, when there is no game to play.
std::optional<std::filesystem::path> prepare_game_folder(const HostOptions& options);

}  // namespace rg
