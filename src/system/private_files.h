// Files that only this user may read, for a secret handed to another program of the user's (the
// one-time key of the address the browser opens): the user's private runtime folder and a new
// file there (private_files_posix.cpp, private_files_windows.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rg {

// The user's private runtime folder: $XDG_RUNTIME_DIR when it is a folder of this user's that
// nobody else may enter, else the folder ".runtime" of the game folder, made (or narrowed) so;
// on Windows the user's own temporary folder. Nothing when there is none.
std::optional<std::filesystem::path> private_runtime_folder(const std::filesystem::path& game);

// Writes a new file that only this user may read or write; false (and nothing left behind) when
// the name is taken or the file cannot be written. Never through a link.
bool write_private_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rg
