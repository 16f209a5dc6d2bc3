#include "combat/battle_log_file.h"

#include <filesystem>

#include "base/cp1251.h"
#include "base/text.h"
#include "character/names.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kHead =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
    "<title>Ристград — лог боя</title><style type=\"text/css\">"
    "body{background-color:#dedede;font-family:Verdana,Tahoma,sans-serif;font-size:10pt;"
    "color:#1e1a14;margin:8px 12px}"
    "h1{font-size:12pt;color:#4b3a1c;margin:0 0 6px 0}"
    ".log{font-size:9pt;line-height:1.45;background-color:#f2efe8;border:1px solid #c2b99f;"
    "padding:4px 8px}"
    ".date{font-size:8pt;color:#6b5a3a}"
    ".sysdate{font-size:8pt;color:#ffffff;background-color:#a00000;font-weight:bold;"
    "padding:0 2px}"
    ".B1{color:#0033aa;font-weight:bold;background-color:#dde5f5;padding:0 2px}"
    ".B2{color:#aa0000;font-weight:bold;background-color:#f7dede;padding:0 2px}"
    "hr{border:0;border-top:1px solid #a89a7a;height:0;margin:3px 0}"
    "</style><script type=\"text/javascript\">"
    "function dv(){document.write('<hr>');}</script></head><body>";

std::string two(int v) {
    return (v < 10 ? "0" : "") + itos(v);
}

// The file of one battle log in Windows-1251: its own head (the log's classes and the divider
// script) and the whole log, newest first, under a heading with the character's name and the
// time. Converted straight into one buffer as it is put together, without a copy of the log in
// between: the log runs to hundreds of kilobytes after a big battle, and the end view waits for
// it.
std::string battle_log_file_bytes(const World& w, std::string_view stamp) {
    size_t size = kHead.size() + 256 + w.battle.log.size();
    for (const std::string& e : w.battle.log_entries) size += e.size();
    std::string bytes;
    bytes.reserve(size);
    append_utf8_as_cp1251(bytes, kHead);
    append_utf8_as_cp1251(bytes, "<h1>Бой: " + shown_name(w.user().name) + ", " +
                                     std::string(stamp) + "</h1><div class=\"log\">");
    if (w.battle.log_entries.empty()) append_utf8_as_cp1251(bytes, w.battle.log);
    for (auto it = w.battle.log_entries.rbegin(); it != w.battle.log_entries.rend(); ++it)
        append_utf8_as_cp1251(bytes, *it);
    append_utf8_as_cp1251(bytes, "</div></body></html>");
    return bytes;
}

}  // namespace

std::optional<std::string> kept_logs_folder(std::string_view name) {
    if (stored_name_problem(name)) return std::nullopt;
    return "logs/" + std::string(name);
}

std::optional<std::string> keep_battle_log(const World& w, std::time_t when) {
    const std::optional<std::string> folder = kept_logs_folder(w.user().name);
    if (!folder) return std::nullopt;
    std::tm t{};
    if (!::localtime_r(&when, &t)) return std::nullopt;
    const std::string file_stamp = itos(t.tm_year + 1900) + "-" + two(t.tm_mon + 1) + "-" +
                                   two(t.tm_mday) + "_" + two(t.tm_hour) + "-" + two(t.tm_min) +
                                   "-" + two(t.tm_sec);
    const std::string shown_stamp = two(t.tm_mday) + "." + two(t.tm_mon + 1) + "." +
                                    itos(t.tm_year + 1900) + " " + two(t.tm_hour) + ":" +
                                    two(t.tm_min) + ":" + two(t.tm_sec);

    const std::filesystem::path base = path_from_utf8(w.base_path.empty() ? "." : w.base_path);
    std::error_code ec;
    std::filesystem::create_directories(base / path_from_utf8(*folder), ec);
    if (ec) return std::nullopt;

    std::string rel;
    for (int n = 1; n < 1000; ++n) {
        rel = *folder + "/" + file_stamp + (n > 1 ? "-" + itos(n) : "") + ".html";
        if (!name_taken(utf8_of(base / path_from_utf8(rel)))) break;
        rel.clear();
    }
    if (rel.empty()) return std::nullopt;
    // Renamed into place whole, without waiting on the disk: the end of a battle must not wait
    // for it, and a page lost to a power cut costs no game.
    if (write_file_replacing(utf8_of(base / path_from_utf8(rel)),
                             battle_log_file_bytes(w, shown_stamp), false) != 0)
        return std::nullopt;
    return rel;
}

std::string battle_log_url(std::string_view relative_path) {
    return "/" + percent_encoded(relative_path, "-._/");
}

}  // namespace rg
