// Walking a folder of the game without ever leaving it: a link (a symbolic link, or a reparse
// point such as a junction on Windows) is reported as what it is and never followed, so that a
// link the player (or anyone) put in the game folder cannot lead a removal to files elsewhere.
// One file per system: folders_posix.cpp, folders_windows.cpp. Names are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// What a name in a folder is by itself.
enum class EntryKind {
    file,    // a plain file
    folder,  // a folder (not a link to one)
    link,    // a link or reparse point, whatever it leads to
    other,   // a FIFO, a device, a socket
};

struct FolderEntry {
    std::string name;  // the entry's own name, without "." or ".."
    EntryKind kind;
};

// The entries of `dir` when it is a folder itself (not a link to one); nothing when it is not,
// does not exist or cannot be read.
std::optional<std::vector<FolderEntry>> folder_entries(const std::string& dir);

// Removes `name` from the folder `dir` when it is a plain file there (a link, a folder or
// anything else of that name stays, and so does what a link leads to); true when it did.
bool remove_plain_file(const std::string& dir, std::string_view name);

}  // namespace rg
