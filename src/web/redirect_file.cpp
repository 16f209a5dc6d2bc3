/*
 * Builds a small HTML page that forwards to the game's address, stores it as a private file, and
 * turns that file's path into a URL a browser can open.
 */
#include "web/redirect_file.h"

#include "base/text.h"
#include "system/private_files.h"
#include "system/utf8_path.h"
#include "web/access.h"

namespace rg {
namespace fs = std::filesystem;
std::string redirect_page(const std::string& address) {
    // The address lands inside two quoted attributes, so it is escaped once here for both.
    const std::string url = escape_html(address);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
           "<meta name=\"referrer\" content=\"no-referrer\">"
           "<meta http-equiv=\"refresh\" content=\"0;url=" +
           url + "\"><title>Ристград</title></head>\n<body><p><a href=\"" + url +
           "\">Открыть игру</a></p></body></html>\n";
}

std::optional<fs::path> write_redirect_file(const fs::path& game, const std::string& address) {
    const std::optional<fs::path> folder = private_runtime_folder(game);
    if (!folder) return std::nullopt;
    // Part of a fresh token in the name keeps separate starts from sharing one file.
    const fs::path file = *folder / ("ristgrad-" + make_token().substr(0, 16) + "-open.html");
    if (!write_private_file(file, redirect_page(address))) return std::nullopt;
    return file;
}

std::string file_url(const std::filesystem::path& file) {
    std::string path = generic_utf8_of(file);
    if (!path.starts_with('/')) path.insert(0, 1, '/');
    return "file://" + percent_encoded(path, "-._~/:");
}

}  // namespace rg
