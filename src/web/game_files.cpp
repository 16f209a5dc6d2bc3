/*
 * Decides which files of the game folder a URL may reach, and works out their paths, URLs and
 * content types. A raw URL path is split and decoded into segments, stripped of the game folder's
 * own path where it starts with it, and matched against the lists of served folders and pages.
 * resolve_game_file then follows links on disk and matches the result against the same lists
 * again, while served_relative_path stops before the disk. document_url goes the other way, from a
 * relative path to an encoded URL. A refused path comes back as nothing.
 */
#include "web/game_files.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/text.h"
#include "system/utf8_path.h"
#include "web/pane_url.h"

namespace rg {
namespace fs = std::filesystem;
namespace {

// Folders whose files the pages and the shell use (with the kept battle logs), and the two pages
// opened in a tab.
constexpr std::array<std::string_view, 6> kServedFolders = {"ItImages", "capital", "info",
                                                            "logs",     "styles",  "shell"};
constexpr std::array<std::string_view, 3> kServedPages = {"bonusi.htm", "help.htm", "favicon.svg"};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes once and leaves a broken escape as it stands: "%41" gives "A", "%4" and "%zz" stay, and
// "%2541" gives "%41", which is not decoded again.
std::string percent_decode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        int hi = (s[i] == '%' && i + 2 < s.size()) ? hex_value(s[i + 1]) : -1;
        int lo = hi >= 0 ? hex_value(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
            out += s[i];
        } else {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
    }
    return out;
}

// A single segment must be one of the pages, so a served folder's bare name is refused. With two
// or more only the first is checked, and deeper subfolders pass. The comparison is case-sensitive.
bool served_shape(const std::vector<std::string>& rel) {
    if (rel.size() == 1)
        return std::find(kServedPages.begin(), kServedPages.end(), rel[0]) != kServedPages.end();
    if (rel.size() < 2) return false;
    return std::find(kServedFolders.begin(), kServedFolders.end(), rel[0]) != kServedFolders.end();
}

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The charset a page's own meta tag declares near its start, lower-cased, or empty.
std::string declared_charset(std::string_view head) {
    std::string text = lower(head.substr(0, 2048));
    size_t p = text.find("charset=");
    if (p == std::string::npos) return {};
    // Past the 8 characters of "charset=", then past quotes and blanks: charset="UTF-8" and
    // charset=utf-8 both give "utf-8".
    p += 8;
    while (p < text.size() && (text[p] == '"' || text[p] == '\'' || text[p] == ' ')) ++p;
    size_t end = p;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '-' || text[end] == '_'))
        ++end;
    return text.substr(p, end - p);
}

}  // namespace

// Splitting comes before decoding, so an encoded slash cannot make a new segment: "a%2Fb" becomes
// the one segment "a/b" and is refused.
std::optional<std::vector<std::string>> decode_path_segments(std::string_view raw_path) {
    std::vector<std::string> out;
    if (raw_path.starts_with('/')) raw_path.remove_prefix(1);
    size_t start = 0;
    // The bound includes the end of the text, so "info/" yields its empty last segment and is
    // refused, as is an empty path.
    while (start <= raw_path.size()) {
        size_t slash = raw_path.find('/', start);
        std::string_view raw = raw_path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        std::string seg = percent_decode(raw);
        if (seg.empty() || seg == "." || seg == ".." ||
            seg.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
            return std::nullopt;
        out.push_back(std::move(seg));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

namespace {

// The served file's segments relative to the game folder, or nothing.
std::optional<std::vector<std::string>> served_segments(std::string_view base_path,
                                                        std::string_view raw_path) {
    // With the base "/home/u/game", the path "/home/u/game/info/a.html" becomes "info/a.html". It
    // must have more segments than the base, so that something is left to match.
    auto segments = decode_path_segments(raw_path);
    if (!segments) return std::nullopt;
    std::vector<std::string> rel = std::move(*segments);
    // An absolute path under the game folder, as older pages and sheets built them.
    if (auto base = decode_path_segments(base_path);
        base && !base->empty() && rel.size() > base->size() &&
        std::equal(base->begin(), base->end(), rel.begin()))
        rel.erase(rel.begin(), rel.begin() + static_cast<std::ptrdiff_t>(base->size()));
    if (!served_shape(rel)) return std::nullopt;
    return rel;
}

}  // namespace

std::optional<std::string> served_relative_path(std::string_view base_path,
                                                std::string_view raw_path) {
    auto rel = served_segments(base_path, raw_path);
    if (!rel) return std::nullopt;
    std::string out;
    for (const auto& s : *rel) out += (out.empty() ? "" : "/") + s;
    return out;
}

std::optional<fs::path> resolve_game_file(const fs::path& root, std::string_view base_path,
                                          std::string_view raw_path) {
    auto served = served_segments(base_path, raw_path);
    if (!served) return std::nullopt;
    const std::vector<std::string>& rel = *served;

    std::error_code ec;
    // The root is resolved too, because the comparison below needs both paths free of links.
    fs::path real_root = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    fs::path candidate = real_root;
    for (const auto& s : rel) candidate /= path_from_utf8(s);
    // canonical fails for a file that does not exist, so a missing file ends here as well.
    fs::path real = fs::canonical(candidate, ec);
    if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
    // A symlink counts for where it leads: out of the folder, or to a file of the folder that
    // is not served (a save, the settings), it is no file to serve.
    auto [r, f] = std::mismatch(real_root.begin(), real_root.end(), real.begin(), real.end());
    // Paths compare part by part, so a folder "game2" beside "game" does not count as inside it.
    if (r != real_root.end()) return std::nullopt;
    std::vector<std::string> real_rel;
    for (; f != real.end(); ++f) real_rel.push_back(utf8_of(*f));
    if (!served_shape(real_rel)) return std::nullopt;
    return real;
}

std::string content_type_for(const fs::path& file, std::string_view head_bytes,
                             std::string_view default_charset) {
    std::string ext = lower(file.extension().string());
    struct Type {
        std::string_view ext;
        std::string_view type;
    };
    static constexpr Type kTypes[] = {
        {".gif", "image/gif"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".bmp", "image/bmp"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".json", "application/json"},
        {".woff2", "font/woff2"},
    };
    for (const auto& t : kTypes)
        if (t.ext == ext) return std::string(t.type);
    if (ext == ".html" || ext == ".htm") {
        std::string cs = declared_charset(head_bytes);
        if (cs == "windows-1251" || cs == "cp1251") return "text/html; charset=windows-1251";
        if (cs == "utf-8" || cs == "utf8") return "text/html; charset=utf-8";
        // A page that declares some other charset, or none in the bytes searched, gets the
        // default.
        return "text/html; charset=" + std::string(default_charset);
    }
    return "application/octet-stream";
}

std::vector<std::string> list_save_files(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be read gives an empty list; an error midway ends the walk with the
    // names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        std::string name = utf8_of(it->path().filename());
        // The extension is 6 characters long, so a file called just ".rgsav" is left out.
        if (name.size() <= 6 || !name.ends_with(".rgsav") || !valid_utf8(name)) continue;
        out.push_back(std::move(name));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> document_url(std::string_view relative_path) {
    std::vector<std::string> rel;
    size_t start = 0;
    while (true) {
        size_t slash = relative_path.find('/', start);
        std::string seg(relative_path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        // This is a plain path, not a URL: nothing is decoded, and "%" is an ordinary character. A
        // leading slash makes an empty first segment and is refused.
        if (seg.empty() || seg == "." || seg == ".." || seg.find('\\') != std::string::npos ||
            seg.find('\0') != std::string::npos)
            return std::nullopt;
        rel.push_back(std::move(seg));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (!served_shape(rel)) return std::nullopt;
    std::string url;
    // Each segment is encoded by itself, so the slashes between them stay separators. The disk is
    // not consulted, so the URL may name a file that does not exist.
    for (const auto& s : rel) url += "/" + encode_path_segment(s);
    return url;
}

}  // namespace rg
