/*
 * Loads a fixed choice of folders and pages into memory and names the whole set by a digest that
 * URLs can carry. load fills the map and then hashes it, find looks files up in it, and
 * versioned_shell_page puts a root URL before the links that lead into the same folders. A pointer
 * from find goes into the map, so it must not be used after another load.
 */
#include "web/static_files.h"

#include <sodium.h>

#include <array>
#include <system_error>

#include "system/files.h"
#include "system/utf8_path.h"
#include "web/game_files.h"

namespace rg {
namespace fs = std::filesystem;
namespace {

// What the browser may keep: everything served but the character sheets in "info".
constexpr std::array<std::string_view, 4> kStaticFolders = {"ItImages", "capital", "styles",
                                                            "shell"};
// These are loaded and counted in the digest, but versioned_shell_page leaves links to them
// unchanged, as it goes by kStaticFolders alone.
constexpr std::array<std::string_view, 3> kStaticPages = {"bonusi.htm", "help.htm", "favicon.svg"};

std::string hex(const unsigned char* data, size_t n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 15];
    }
    return out;
}

}  // namespace

void StaticFiles::load(const fs::path& root) {
    files_.clear();
    auto add = [&](const fs::path& file, std::string relative) {
        std::error_code ec;
        // Only plain files of the folder itself: a link could lead anywhere.
        if (!fs::is_regular_file(fs::symlink_status(file, ec))) return;
        std::string bytes;
        if (!read_file_bytes(utf8_of(file), bytes)) return;
        std::string type = content_type_for(file, bytes, "utf-8");
        files_.emplace(std::move(relative), File{std::move(bytes), std::move(type)});
    };
    for (std::string_view folder : kStaticFolders) {
        std::error_code ec;
        fs::path dir = root / folder;
        if (!fs::is_directory(fs::symlink_status(dir, ec))) continue;
        // The iterator does not enter linked folders by default. An error ends the walk of this
        // folder and keeps what was loaded before it.
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::string rel = generic_utf8_of(it->path().lexically_relative(root));
            add(it->path(), std::move(rel));
        }
    }
    for (std::string_view page : kStaticPages) add(root / page, std::string(page));

    crypto_generichash_state state;
    // The 8 must match the length given to the final call; 8 bytes make the 16 hex digits of
    // version_.
    crypto_generichash_init(&state, nullptr, 0, 8);
    // The map's sorted order makes the digest independent of the order in which the disk lists the
    // files.
    for (const auto& [name, file] : files_) {
        // The sizes go in first to mark where name and content end: without them "ab" holding "c"
        // and "a" holding "bc" would feed the same bytes.
        const uint64_t sizes[2] = {name.size(), file.bytes.size()};
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(sizes),
                                  sizeof sizes);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(name.data()),
                                  name.size());
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(file.bytes.data()),
                                  file.bytes.size());
    }
    unsigned char digest[8];
    crypto_generichash_final(&state, digest, sizeof digest);
    version_ = hex(digest, sizeof digest);
}

const StaticFiles::File* StaticFiles::find(std::string_view relative) const {
    auto it = files_.find(relative);
    return it == files_.end() ? nullptr : &it->second;
}

std::string versioned_shell_page(std::string_view html, std::string_view root_url) {
    std::string out;
    out.reserve(html.size() + 256);
    size_t copied = 0;
    for (size_t pos = html.find("=\"/"); pos != std::string_view::npos;
         pos = html.find("=\"/", pos + 3)) {
        // rest begins at the slash after the quote. With the root "/v/1", src="/shell/a.js"
        // becomes src="/v/1/shell/a.js"; a link in single quotes is not found.
        std::string_view rest = html.substr(pos + 2);
        bool ours = false;
        for (std::string_view folder : kStaticFolders)
            ours = ours || (rest.substr(1).starts_with(folder) &&
                            rest.substr(1 + folder.size()).starts_with("/"));
        if (!ours) continue;
        out.append(html.substr(copied, pos + 2 - copied));
        out.append(root_url);
        copied = pos + 2;
    }
    out.append(html.substr(copied));
    return out;
}

}  // namespace rg
