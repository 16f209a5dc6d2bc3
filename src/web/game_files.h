// The files of the game folder that the browser may fetch: pictures, style sheets, the shell,
// the info sheets, the kept battle logs and the two static pages. Nothing else of the folder
// (saves, settings, templates, the item base) is ever served, and no path may leave the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// Splits a raw URL path (no query) into decoded segments. Nothing when a segment is empty,
// "." or "..", or decodes to a text with "/", "\" or a NUL byte.
std::optional<std::vector<std::string>> decode_path_segments(std::string_view raw_path);

// The file of the game folder `root` that a raw URL path names, or nothing. The path is taken
// relative to the folder, or relative to `base_path` when it starts with it (pages build
// absolute picture paths such as "#gpath#/x.gif"). Only regular files of the served folders and
// the static pages qualify, and the resolved file must lie inside the folder (no symlink out).
std::optional<std::filesystem::path> resolve_game_file(const std::filesystem::path& root,
                                                       std::string_view base_path,
                                                       std::string_view raw_path);

// The path relative to the game folder ("ItImages/x.gif") of a file that resolve_game_file
// would look for, or nothing.
std::optional<std::string> served_relative_path(std::string_view base_path,
                                                std::string_view raw_path);

// The Content-Type of a served file; HTML gets the character set its own meta tag names, or
// `default_charset`.
std::string content_type_for(const std::filesystem::path& file, std::string_view head_bytes,
                             std::string_view default_charset);

// The save files ("*.rgsav") of a folder, sorted by name; names that are not valid UTF-8 are
// left out, since the chooser could not show them.
std::vector<std::string> list_save_files(const std::filesystem::path& folder);

// The URL of a file of the game folder given by its relative path ("info/Игрок.html"), or
// nothing when the path is not one that resolve_game_file would serve.
std::optional<std::string> document_url(std::string_view relative_path);

}  // namespace rg
