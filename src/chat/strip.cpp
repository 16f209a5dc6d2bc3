#include "chat/strip.h"

#include <array>

#include "base/text.h"
#include "character/panel.h"
#include "chat/chat_pane.h"
#include "chat/markup.h"
#include "pages/templates.h"
#include "storage/leaving.h"  // leaving the game: leave_asking
#include "world/timer.h"
#include "world/world.h"

namespace rg {

// The button shows the filter "only the lines addressed to me" as it is now: on (the green
// funnel) while the chatter is silent, off (crossed out) while every line shows. The state
// word says the same as the picture.
std::string_view filter_button(bool chatter_on) {
    static constexpr std::string_view kChatterOff =
        "<img src=\"#gpath#/b___filter_on.gif\" alt=\"(Включено) Показывать в чате сообщения "
        "адресованные только мне\" name=\"b___filter\" width=\"30\" height=\"30\" "
        "id=\"b___filter\" style=\"cursor: hand\" onclick=\"location.href='about:kukuper'\">";
    static constexpr std::string_view kChatterOn =
        "<img src=\"#gpath#/b___filter_off.gif\" alt=\"(Выключено) Показывать в чате сообщения "
        "адресованные только мне\" name=\"b___filter\" width=\"30\" height=\"30\" "
        "id=\"b___filter\" style=\"cursor: hand\" onclick=\"location.href='about:kukuper'\">";
    return chatter_on ? kChatterOn : kChatterOff;
}

std::string user_chat_line(const World& w, std::string_view t) {
    return spoken_head(w, escape_typed_text(w.user().name)) + escape_typed_text(t);
}

namespace {

constexpr std::string_view kStrip = "about:kn";

}  // namespace

void strip_page(World& w, Command& c) {
    c.page = load_template(w, "kn.txt");
    replace_all(c.page, "#kuku#", filter_button(timer_on(w, TimerId::bottimer)));
    fill_placeholders(w, c.page, character_panel());
}

void toggle_chatter(World& w, Command& c) {
    set_timer(w, TimerId::bottimer, !timer_on(w, TimerId::bottimer));
    c.redirect_to(std::string(kStrip));
}

// The strip's script sends a typed ";" as "%3B" and a typed "%" as "%25", which the router
// does not split on; they become the typed characters again here, in one pass, so that a typed
// "%3B" stays as typed. Spaces stay "%20" for the chat pane to decode as it draws.
std::string typed_text(std::string_view arg) {
    std::string out;
    out.reserve(arg.size());
    for (size_t i = 0; i < arg.size(); ++i) {
        std::string_view rest = arg.substr(i);
        if (rest.starts_with("%25")) {
            out += '%';
            i += 2;
        } else if (rest.starts_with("%3B") || rest.starts_with("%3b")) {
            out += ';';
            i += 2;
        } else {
            out += arg[i];
        }
    }
    return out;
}

void send_message(World& w, Command& c) {
    const std::string t = typed_text(c.arg(0));
    if (!t.empty()) append_chat_line(w, user_chat_line(w, t));
    w.platform.navigate(Pane::wb2, "about:addmess");
    c.redirect_to(std::string(kStrip));
}

void clear_chat_from_strip(World& w, Command& c) {
    w.platform.navigate(Pane::wb2, "about:clear");
    c.redirect_to(std::string(kStrip));
}

// During a battle both buttons lead back to the battle page.
void open_inventory(World& w, Command& c) {
    w.platform.navigate(Pane::wb, w.battle.running ? "about:fiz" : "about:invent=1;");
    c.redirect_to(std::string(kStrip));
}

void open_transfers(World& w, Command& c) {
    if (w.battle.running)
        w.platform.navigate(Pane::wb, "about:fiz");
    else if (w.user().level >= 4)
        w.platform.navigate(Pane::wb, "about:pered");
    c.redirect_to(std::string(kStrip));
}

// Leaving through the strip is leaving like the menu's "Выход": unsaved changes are asked
// about, and "Нет" or a failed auto-save keeps the game open with the strip drawn again.
void leave_game(World& w, Command& c) {
    if (!leave_asking(w)) c.redirect_to(std::string(kStrip));
}

}  // namespace rg
