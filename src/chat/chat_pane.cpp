#include "chat/chat_pane.h"

#include <array>

#include "base/text.h"
#include "character/panel.h"
#include "chat/markup.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {

std::string welcome_line() {
    return "(red)Внимание !(/font)  Вы играете в оффлайн версию онлайн игры \"<a href=\"" +
           std::string(kGameSiteAddress) + "\" target=_blank>Ристград</a>\". Удачи в игре.";
}

std::string chat_stamp(const World& w) {
    return "(br)(font class=date)" + itos(w.play_time / 60) + ":" + itos(w.play_time % 60) +
           "(/font) ";
}

std::string spoken_head(const World& w, std::string_view speaker) {
    return chat_stamp(w) + " [<span class=b1 oncontextmenu=\"OpenMenu()\">" + std::string(speaker) +
           "</span>] ";
}

void append_chat_line(World& w, std::string line) {
    w.chat.log.push_back(std::move(line));
    ++w.chat.lines_total;
}

namespace {

size_t log_text_size(const World& w) {
    size_t size = 0;
    for (const auto& line : w.chat.log) size += line.size() + 2;
    return size;
}

void append_log_text(const World& w, std::string& out) {
    for (const auto& line : w.chat.log) {
        out += line;
        out += "\r\n";
    }
}

constexpr std::string_view kChat = "#chat#";
// The count of entries the page holds, for the page's script to match later additions with.
constexpr std::string_view kChatCount = "#chatnum#";

// "chat.txt" with its count of entries filled in.
std::string chat_template(const World& w) {
    std::string tmpl = load_template(w, "chat.txt");
    replace_all(tmpl, kChatCount, itos(static_cast<int64_t>(w.chat.lines_total)));
    return tmpl;
}

// "chat.txt" with its first "#chat#" replaced by the log text, built in one piece: the log of
// a long session is a megabyte.
std::string page_with_log(const World& w) {
    const std::string tmpl = chat_template(w);
    const size_t at = tmpl.find(kChat);
    if (at == std::string::npos) return tmpl;
    std::string page;
    page.reserve(tmpl.size() + log_text_size(w));
    page.append(tmpl, 0, at);
    append_log_text(w, page);
    page.append(tmpl, at + kChat.size(), std::string::npos);
    return page;
}

}  // namespace

std::string chat_log_text(const World& w) {
    std::string text;
    text.reserve(log_text_size(w));
    append_log_text(w, text);
    return text;
}

std::string chat_page(World& w) {
    std::string page = page_with_log(w);
    neutralise_and_markup(page);
    fill_placeholders(w, page, character_panel());
    return page;
}

namespace {

// Text converted as a redraw converts the whole page. Lines are joined by CR LF and no row of
// the markup or placeholder holds either, so a piece gives what it gives inside the page.
std::string converted(World& w, std::string text) {
    neutralise_and_markup(text);
    fill_placeholders(w, text, character_panel());
    return text;
}

// What follows the log on a redrawn page, or nothing when the template has no log or counts
// its entries before the log (a count there could not change as the page grows).
std::optional<std::string> page_ending(World& w) {
    const std::string tmpl = load_template(w, "chat.txt");
    const size_t at = tmpl.find(kChat);
    if (at == std::string::npos || tmpl.find(kChatCount) < at) return std::nullopt;
    std::string ending = tmpl.substr(at + kChat.size());
    replace_all(ending, kChatCount, itos(static_cast<int64_t>(w.chat.lines_total)));
    return converted(w, std::move(ending));
}

// A full page: where it grows, when it is exactly the redraw, and the pane's note of it.
void draw_full(World& w, Command& c, bool is_redraw) {
    w.chat.pane_drawn.reset();
    std::optional<std::string> ending = page_ending(w);
    if (!ending || (!is_redraw && c.page != chat_page(w)) || !c.page.ends_with(*ending)) return;
    c.growth = Growth{c.page.size() - ending->size(), w.chat.lines_total, w.chat.lines_total};
    w.chat.pane_drawn = w.chat.lines_total;
    w.chat.pane_lines = w.chat.log.size();
}

// The entries added since the pane's page was drawn, converted, and the page's new ending:
// exactly what a redraw would show from the growing point on, built at the cost of the new
// entries alone.
bool add_new_lines(World& w, Command& c) {
    if (!w.chat.pane_drawn) return false;
    const uint64_t drawn = *w.chat.pane_drawn;
    // Only lines added since: a log emptied meanwhile is drawn again in full.
    if (drawn > w.chat.lines_total ||
        w.chat.log.size() != w.chat.pane_lines + (w.chat.lines_total - drawn))
        return false;
    std::optional<std::string> ending = page_ending(w);
    if (!ending) return false;
    std::string lines;
    for (size_t i = w.chat.log.size() - (w.chat.lines_total - drawn); i < w.chat.log.size(); ++i) {
        lines += w.chat.log[i];
        lines += "\r\n";
    }
    c.page = converted(w, std::move(lines));
    c.growth = Growth{c.page.size(), drawn, w.chat.lines_total};
    c.page += *ending;
    c.adds = true;
    w.chat.pane_drawn = w.chat.lines_total;
    w.chat.pane_lines = w.chat.log.size();
    return true;
}

}  // namespace

void redraw_chat(World& w, Command& c) {
    if (add_new_lines(w, c)) return;
    c.page = chat_page(w);
    draw_full(w, c, true);
}

void open_chat(World& w, Command& c) {
    append_chat_line(w, welcome_line());
    c.page = page_with_log(w);
    apply_start_markup(c.page);
    fill_placeholders(w, c.page, character_panel());
    draw_full(w, c, false);
}

void clear_chat(World& w, Command& c) {
    w.chat.log.clear();
    c.page = page_with_log(w);
    fill_placeholders(w, c.page, character_panel());
    draw_full(w, c, false);
}

}  // namespace rg
