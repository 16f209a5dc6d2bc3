/*
 * Keeps a game folder in step with a shipped set by way of a manifest: a stamp line, then relative
 * paths. read_manifest checks the paths before they are joined to a folder. refresh_game_folder
 * compares the stamps, copies and deletes by the two lists and writes the manifest last;
 * remove_shipped_copies later works from that copied manifest. Both ask is_player_file first, so a
 * player's file stays even when a manifest lists it.
 */
#include "web/shipped_files.h"

#include <set>
#include <system_error>

#include "system/files.h"
#include "system/utf8_path.h"

namespace rg {
namespace fs = std::filesystem;
namespace {

// A manifest line that names a file inside the folder: relative, no empty, "." or ".."
// segment, no backslash or NUL.
bool safe_relative(std::string_view rel) {
    if (rel.empty() || rel.front() == '/') return false;
    size_t start = 0;
    // The <= lets the empty segment after a final slash be seen: for "a/" start becomes 2, the
    // size, and the path is refused.
    while (start <= rel.size()) {
        size_t slash = rel.find('/', start);
        std::string_view seg = rel.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (seg.empty() || seg == "." || seg == ".." ||
            seg.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
            return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Copies one file beside its destination and renames it over, so that a game started while a
// refresh was cut short never reads half a file.
bool copy_over(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    // An error here is not looked at: copy_file sets ec anew and fails itself when the folder is
    // missing.
    fs::create_directories(to.parent_path(), ec);
    fs::path part = to;
    part += ".part";
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, to, ec);
    if (ec) {
        fs::remove(part, ec);
        error = "cannot write " + utf8_of(to);
        return false;
    }
    return true;
}

}  // namespace

std::optional<ShippedManifest> read_manifest(const fs::path& folder) {
    // The manifest names a few hundred files.
    constexpr size_t kLargestManifest = 1u << 20;
    std::string text;
    if (!read_file_bytes(utf8_of(folder / kManifestName), text, kLargestManifest))
        return std::nullopt;
    ShippedManifest m;
    std::string_view rest = text;
    for (bool first = true; !rest.empty(); first = false) {
        const size_t end = rest.find('\n');
        // Without a newline end is npos and substr takes all that is left, so an unfinished last
        // line still counts.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (first) {
            if (!line.starts_with("ristgrad ")) return std::nullopt;
            m.stamp = line;
            continue;
        }
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        // One bad path voids the whole manifest, so no caller copies or deletes by part of a list.
        if (!safe_relative(line)) return std::nullopt;
        m.files.emplace_back(line);
    }
    if (m.stamp.empty()) return std::nullopt;
    return m;
}

std::vector<fs::path> shipped_folder_candidates(const fs::path& program,
                                                std::string_view built_data_dir) {
    std::vector<fs::path> out;
    fs::path dir = program.parent_path();
    if (!dir.empty()) {
        // A program at /opt/x/bin/p gives /opt/x/share/ristgrad, worked out from the text without
        // following links. A bare program name has no parent path and adds neither of these two.
        out.push_back((dir / ".." / "share" / "ristgrad").lexically_normal());
        out.push_back(dir / "game");
    }
    if (!built_data_dir.empty()) out.emplace_back(built_data_dir);
    return out;
}

bool is_player_file(std::string_view rel) {
    if (rel.ends_with(".rgsav") || rel == "settings.set") return true;
    // The character after the folder's name must be a slash: "info/a.htm" is the player's,
    // "information.htm" is not.
    for (std::string_view folder : {"info", "logs"})
        if (rel == folder ||
            (rel.starts_with(folder) && rel.size() > folder.size() && rel[folder.size()] == '/'))
            return true;
    return false;
}

bool refresh_game_folder(const fs::path& shipped, const ShippedManifest& manifest,
                         const fs::path& game, std::string& error) {
    std::error_code ec;
    fs::create_directories(game, ec);
    if (fs::equivalent(shipped, game, ec)) return true;  // playing in the shipped folder itself
    auto old = read_manifest(game);
    // Without a readable old manifest the set counts as changed: everything is copied, and nothing
    // is deleted because no old list says what was shipped.
    bool current = old && old->stamp == manifest.stamp;
    for (const auto& rel : manifest.files) {
        if (is_player_file(rel)) continue;
        fs::path to = game / path_from_utf8(rel);
        // symlink_status looks at the entry itself, so even a link that leads nowhere counts as
        // present and is not replaced while the stamps agree.
        if (current && fs::exists(fs::symlink_status(to, ec))) continue;
        if (!copy_over(shipped / path_from_utf8(rel), to, error)) return false;
    }
    if (current) return true;
    if (old) {
        std::set<std::string> now(manifest.files.begin(), manifest.files.end());
        for (const auto& rel : old->files)
            if (!now.contains(rel) && !is_player_file(rel))
                fs::remove(game / path_from_utf8(rel), ec);
    }
    // If a copy above fails, the new stamp is not written, and the next start copies the whole set
    // again.
    return copy_over(shipped / kManifestName, game / kManifestName, error);
}

std::optional<size_t> remove_shipped_copies(const fs::path& game, std::string& error) {
    auto manifest = read_manifest(game);
    if (!manifest) {
        error = "the game folder " + utf8_of(game) + " has no list of shipped files";
        return std::nullopt;
    }
    size_t removed = 0;
    std::set<fs::path> folders;
    std::error_code ec;
    for (const std::string& rel : manifest->files) {
        if (is_player_file(rel)) continue;
        // Every folder on the way must be the game folder's own, not a link out of it.
        fs::path at = game;
        bool through_link = false;
        std::vector<fs::path> on_the_way;
        const fs::path relative = path_from_utf8(rel);
        for (auto part = relative.begin(); part != relative.end(); ++part) {
            if (std::next(part) == relative.end()) break;
            at /= *part;
            if (is_link(utf8_of(at))) {
                through_link = true;
                break;
            }
            on_the_way.push_back(at);
        }
        if (through_link) continue;
        const fs::path file = game / relative;
        fs::path part = file;
        // The same suffix as in copy_over, to find what a cut-short copy left.
        part += ".part";
        // A link in a file's place goes itself; what it names is not touched.
        for (const fs::path& p : {file, part})
            if (fs::symlink_status(p, ec).type() != fs::file_type::directory && fs::remove(p, ec))
                ++removed;
        folders.insert(on_the_way.begin(), on_the_way.end());
    }
    // The deepest first, each only when nothing is left in it.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (fs::is_empty(*it, ec)) fs::remove(*it, ec);
    fs::remove(game / kManifestName, ec);
    return removed;
}

}  // namespace rg
