// How the browser is sent to the game without the address's one-time key on any command line
// (which every user of the machine may read): a small page in the user's private runtime folder
// that sends the browser on to the address, and the browser opened on that page's file. The
// host removes the file once its key has been used, or at the end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rg {

// The page: an immediate redirect to `address`, and a link to it for a browser that does not
// follow the redirect.
std::string redirect_page(const std::string& address);

// Writes the page for `address` as a new file of its own in the private runtime folder (see
// system/private_files.h); its path, or nothing when no private file can be made.
std::optional<std::filesystem::path> write_redirect_file(const std::filesystem::path& game,
                                                         const std::string& address);

// The file's address for a browser's command line ("file:///run/user/1000/x.html",
// "file:///C:/Users/x.html"), every byte but letters, digits and "-._~/:" percent-escaped.
std::string file_url(const std::filesystem::path& file);

}  // namespace rg
