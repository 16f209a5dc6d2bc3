/*
 * Writes and checks the four-line invitation, and uses it to reach the running program over
 * loopback HTTP. ask_running_game_to_show reads the file, has parse_invitation check every field,
 * and only then posts to /show; the JSON reply becomes a ShowAnswer. A missing file, a malformed
 * line and a failed request all end in the same nullopt, so a caller cannot tell them apart.
 */
#include "web/second_start.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "system/app_window.h"
#include "system/files.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

constexpr std::string_view kHeading = "ristgrad show";

bool all_hex(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string invitation_text(const ShowInvitation& inv) {
    return std::string(kHeading) + "\n" + inv.host + "\n" + std::to_string(inv.port) + "\n" +
           inv.secret + "\n";
}

std::optional<ShowInvitation> parse_invitation(std::string_view text) {
    std::vector<std::string_view> lines;
    // Taking a fifth line is enough to fail the count below, so a longer text is not split to its
    // end. Each line needs its newline: a file cut short inside the secret never parses.
    while (!text.empty() && lines.size() < 5) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() != 4 || !text.empty() || lines[0] != kHeading) return std::nullopt;
    ShowInvitation inv;
    inv.host = lines[1];
    if (inv.host.empty() || inv.host.size() > 100 ||
        inv.host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.:") != std::string::npos)
        return std::nullopt;
    std::string_view port = lines[2];
    // At most five digits keep std::stoi from throwing: 99999 still converts and then fails the
    // range check, as 0 does.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos)
        return std::nullopt;
    inv.port = std::stoi(std::string(port));
    if (inv.port < 1 || inv.port > 65535) return std::nullopt;
    if (lines[3].size() != 32 || !all_hex(lines[3])) return std::nullopt;
    inv.secret = lines[3];
    return inv;
}

std::optional<ShowAnswer> ask_running_game_to_show(const std::filesystem::path& folder) {
    std::string text;
    const std::string file = utf8_of(folder / std::string(kShowFile));
    // The longest text that parses has 154 bytes: 13 + 100 + 5 + 32 and four newlines.
    if (!regular_file_state(file) || !read_file_bytes(file, text) || text.size() > 512)
        return std::nullopt;
    auto inv = parse_invitation(text);
    if (!inv) return std::nullopt;
    // The running game may bring its window to the front of this one's.
    let_others_come_forward();
    httplib::Client c("127.0.0.1", inv->port);
    c.set_connection_timeout(3, 0);
    c.set_read_timeout(10, 0);
    auto r = c.Post("/show", {{"Host", inv->host}, {"X-Ristgrad-Show", inv->secret}}, "{}",
                    "application/json");
    if (!r || r->status != 200) return std::nullopt;
    // With exceptions off, a broken body gives a discarded value that is_object turns away.
    auto answer = nlohmann::json::parse(r->body, nullptr, false);
    if (!answer.is_object() || !answer.contains("shown")) return std::nullopt;
    if (answer["shown"] == "window") return ShowAnswer::window;
    if (answer["shown"] == "tab") return ShowAnswer::tab;
    return ShowAnswer::nothing;
}

}  // namespace rg
