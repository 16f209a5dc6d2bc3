// The whole log of a finished battle kept as a page of the game folder:
// "logs/<name>/<date>_<time>.html", in Windows-1251 like the information sheets.
//
// Uses storage/names.h (what may become a file name).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

struct World;

// The folder of a character's kept logs and battle history relative to the game folder
// ("logs/<name>"), or nothing for a name whose files cannot be made.
std::optional<std::string> kept_logs_folder(std::string_view name);

// Writes the whole log of the user's last battle, newest first: every entry it received (the
// battle log itself is trimmed while the user fights), or the battle log as it stands when no
// entry was recorded. The page is stamped with the local time `when` and written beside its
// final name, then renamed to it, so a page is either whole or absent. A second battle within
// the same second gets "-2", "-3", ... after the stamp; nothing is listed or read, so the number
// of logs already kept costs nothing. Returns the page's path relative to the game folder, or
// nothing when the name cannot be a file name or the file cannot be written.
std::optional<std::string> keep_battle_log(const World& w, std::time_t when);

// The URL path of a kept log page for a link of a pane ("/logs/%D0%98.../....html").
std::string battle_log_url(std::string_view relative_path);

}  // namespace rg
