// The game's shipped files (templates, item base, pictures, styles, the shell, the help) and the
// player's game folder. An installed game keeps its shipped files in share/ristgrad beside the
// program's bin/; a build keeps them in the build folder's "game". The player's folder holds a
// copy of them, refreshed whenever the shipped set changes, and the player's own files (saves,
// settings, character sheets, battle logs), which nothing here ever writes or removes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// The name of the list of shipped files, in the shipped folder and in the player's copy.
inline constexpr std::string_view kManifestName = "shipped.manifest";

struct ShippedManifest {
    std::string stamp;               // first line: program version and digest of the set
    std::vector<std::string> files;  // relative paths with "/", one per further line
};

// The manifest of a folder, or nothing when it has none or it cannot be read.
std::optional<ShippedManifest> read_manifest(const std::filesystem::path& folder);

// Where the shipped files may be, most specific first: beside the program as installed
// (bin/../share/ristgrad), beside the program in a build ("game"), and the installation folder
// the program was built for.
std::vector<std::filesystem::path> shipped_folder_candidates(const std::filesystem::path& program,
                                                             std::string_view built_data_dir);

// Whether a relative path names one of the player's own files, which a refresh never touches.
bool is_player_file(std::string_view relative);

// Brings the shipped files of `game` up to date with those of `shipped`: when the stamps
// differ every listed file is copied (each written beside and renamed over), files the old set
// listed and the new one does not are removed, and the manifest is written last; when they
// agree only missing files are copied. False, with the reason in `error`, when a file cannot be
// written.
bool refresh_game_folder(const std::filesystem::path& shipped, const ShippedManifest& manifest,
                         const std::filesystem::path& game, std::string& error);

// What the uninstaller leaves of a game folder: the copies of the shipped files its manifest
// lists (and copies a refresh left half made), the folders they leave empty and the manifest go;
// the player's files (saves, settings, character sheets, battle logs) and anything the manifest
// does not list stay. Nothing is reached through a link (or a Windows junction): a folder on the
// way that is one is left alone with everything under it. The count of files removed; nothing,
// with the reason in `error`, when the folder has no manifest to go by.
std::optional<size_t> remove_shipped_copies(const std::filesystem::path& game, std::string& error);

}  // namespace rg
