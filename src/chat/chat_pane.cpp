#include "chat/chat_pane.h"

#include <array>

#include "app/world.h"
#include "base/text.h"
#include "character/panel.h"
#include "chat/markup.h"
#include "pages/templates.h"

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
    w.chat_log.push_back(std::move(line));
}

namespace {

size_t log_text_size(const World& w) {
    size_t size = 0;
    for (const auto& line : w.chat_log) size += line.size() + 2;
    return size;
}

void append_log_text(const World& w, std::string& out) {
    for (const auto& line : w.chat_log) {
        out += line;
        out += "\r\n";
    }
}

// "chat.txt" with its first "#chat#" replaced by the log text, built in one piece: the log of
// a long session is a megabyte.
std::string page_with_log(const World& w) {
    const std::string tmpl = load_template(w, "chat.txt");
    constexpr std::string_view kChat = "#chat#";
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
    fill_placeholders(w, page);
    return page;
}

void redraw_chat(World& w, Command& c) {
    c.page = chat_page(w);
}

void open_chat(World& w, Command& c) {
    append_chat_line(w, welcome_line());
    c.page = page_with_log(w);
    apply_start_markup(c.page);
    fill_placeholders(w, c.page);
}

void clear_chat(World& w, Command& c) {
    w.chat_log.clear();
    c.page = page_with_log(w);
    fill_placeholders(w, c.page);
}

}  // namespace rg
