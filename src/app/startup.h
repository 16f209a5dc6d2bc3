// Start-up of the main window: timers, panes, paths, the world's data and the default
// character, in the order the game has always started.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

struct World;

// Runs the start-up steps with `current_dir` as the process's current directory. `page_root`
// is where the pages find the game folder's files (the host's URL of them); the base path
// itself when empty.
void start_up(World& w, const std::string& current_dir, int64_t now_ms,
              std::string_view page_root = {});

// The base path: the directory with every backslash replaced by a forward slash.
std::string make_base_path(const std::string& current_dir);

}  // namespace rg
