// The battle page. `fiz` draws one of three views from the battle's state: the battle itself
// ("battle.txt"), the onlooker's view of a fallen user and the end of the battle (both
// "endBattle.txt"); `hit` runs the user's turn and comes back to it. Besides the placeholders
// the rules name, the templates take "#targetpos#" (the target's position among the living
// opponents, which the page marks), and the end-of-battle template "#battleresult#" (the result
// box, with what the experience brought), "#hallpage#" (the way back to the application page)
// and "#logpage#" (the link to the kept log; in the onlooker's view the button that runs the
// rest of the battle at once).
#include "combat/battle_page.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/text.h"
#include "character/equipment.h"
#include "character/names.h"
#include "character/panel.h"
#include "combat/applications.h"
#include "combat/battle_log.h"
#include "combat/battle_log_file.h"
#include "combat/end_battle.h"
#include "combat/exchange.h"
#include "combat/history.h"
#include "combat/setup.h"
#include "items/keys.h"
#include "pages/command.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

enum class View { battle, onlooker, end };

View view_of(const World& w) {
    const BattleSides& b = w.battle.sides;
    if (b.alive_count[0] == 0 || b.alive_count[1] == 0) return View::end;
    if (user_fallen(w)) return View::onlooker;
    return View::battle;
}

// "возможных увеличений <b>+3</b>, умений <b>+1</b>" for the kinds of free points gained, named
// as the raising page's counters name them.
std::string points_gained(const BattleResult& r) {
    std::string out;
    const auto add = [&](std::string_view label, uint16_t n) {
        if (n == 0) return;
        if (!out.empty()) out += ", ";
        out += std::string(label) + " <b>+" + itos(n) + "</b>";
    };
    add("возможных увеличений", r.free_stats);
    add("умений", r.free_skills);
    add("особенностей", r.free_osob);
    return out;
}

// What the experience brought: a new level with its free points, or the free points of a step,
// and the way to the raising page where they are spent.
std::string growth_line(const World& w) {
    const BattleResult& r = w.battle.result;
    const std::string points = points_gained(r);
    if (r.level_reached == 0 && points.empty()) return {};
    std::string out = "<div class=\"levelup\">";
    if (r.level_reached > 0) out += "<b>Вы достигли " + itos(r.level_reached) + "-го уровня!</b> ";
    if (!points.empty()) out += "Свободные очки: " + points + ". ";
    out += "<a href=\"about:" + city_command("riseParams", w.user().city) +
           "\">+ Способности</a></div>";
    return out;
}

// The end of the battle as the user's own outcome, with the figures of the result record.
std::string result_box(const World& w) {
    const BattleSides& b = w.battle.sides;
    std::string head;
    if (b.alive_count[0] == 0 && b.alive_count[1] == 0)
        head = "Ничья";
    else if (b.alive_count[1] == 0)
        head = "Победа!";
    else
        head = "Поражение";
    return "<h2>Бой окончен. " + head + "</h2>Нанесено урона: <b>" + w.battle.result.damage +
           "</b>. Получено опыта: <b>" + w.battle.result.experience + "</b>." + growth_line(w);
}

std::string onlooker_box(const World& w) {
    return "<h2>Вы погибли</h2>Нанесено урона: <b>" + itos(w.user().damage_dealt) +
           "</b>. Бой продолжается без вас: союзники ещё сражаются, а страница обновляется сама, "
           "пока бой не закончится.";
}

// The onlooker need not wait for the timer: the rest of the battle runs at once.
constexpr std::string_view kWatchAtOnce =
    "<input type=\"button\" value=\"Досмотреть бой сразу\" "
    "onclick=\"document.location='about:dosmotret'\">";

// Health cut to its whole part as the list shows it; never a cast of a value that does not fit.
long long whole_health(double hp) {
    if (!std::isfinite(hp)) return 0;
    return static_cast<long long>(std::clamp(std::trunc(hp), -1e15, 1e15));
}

std::string log_link(const World& w) {
    if (w.battle.log_file.empty()) return {};
    return "<a class=\"btn\" href=\"" + battle_log_url(w.battle.log_file) +
           "\" target=\"_blank\">Лог боя</a>";
}

// What the first showing of the end view does: the log is complete now (the last block went
// in after the battle ended), so it is kept, and the battle's line added to the history with
// its name, before the view's own work clears the battle.
void first_end_view(World& w) {
    if (!w.battle.running) return;
    const std::time_t now = std::time(nullptr);
    w.battle.log_file = keep_battle_log(w, now).value_or("");
    append_battle_history(w, now);
    w.battle.log_entries.clear();
    end_view_shown(w);
}

std::string page_template(World& w, View v) {
    const std::string portrait = portrait_snippet(w.user().obraz);
    if (v == View::battle) {
        std::string page = load_template(w, "battle.txt");
        replace_first(page, "#obraz#", portrait);
        return page;
    }
    std::string page = load_template(w, "endBattle.txt");
    replace_first(page, "#obraz#", portrait);
    const bool end = v == View::end;
    const std::string back = "about:" + city_command("glavn", w.user().city);
    replace_all(page, "#buttonValue#", end ? "Вернуться" : "Обновить");
    replace_all(page, "#buttonLocation#", end ? back : "about:fiz");
    replace_first(page, "#battleresult#", end ? result_box(w) : onlooker_box(w));
    replace_first(page, "#logpage#", end ? log_link(w) : std::string(kWatchAtOnce));
    replace_first(page, "#hallpage#", end ? application_return_button(w) : std::string());
    return page;
}

}  // namespace

size_t choose_target(World& w) {
    const BattleSides& b = w.battle.sides;
    const int living = b.alive_count[1];
    if (w.battle.target_pos == -1)
        w.battle.target_pos = static_cast<int16_t>(Random(w.rng, living));
    if (w.battle.target_pos < 0 || w.battle.target_pos >= living) w.battle.target_pos = 0;
    const size_t slot = b.alive[1][static_cast<size_t>(w.battle.target_pos)];
    return slot < w.players.size() ? slot : 0;
}

std::string fighter_list(const World& w, int side, std::string_view attr) {
    const BattleSides& b = w.battle.sides;
    const auto s = static_cast<size_t>(side);
    std::string out;
    for (size_t i = 0; i < b.alive_count[s]; ++i) {
        const size_t slot = b.alive[s][i];
        if (slot >= w.players.size()) continue;
        const player& f = w.players[slot];
        if (!out.empty()) out += ", ";
        out += "<font " + std::string(attr) + ">" + shown_name(f.name) + "</font> [" +
               itos(whole_health(f.hp)) + "/" + itos(f.props[prop::health]) + "]";
    }
    return out;
}

void build_battle_page(World& w, std::string& page) {
    w.place = {Page::battle};
    const View v = view_of(w);
    if (v == View::end) first_end_view(w);
    page = page_template(w, v);

    const size_t target = choose_target(w);
    const BattleSides& b = w.battle.sides;
    replace_first(
        page, "#alive#",
        b.alive_count[0] > 0 && b.alive_count[1] > 0
            ? fighter_list(w, 0, "class=B1") + " против " + fighter_list(w, 1, "class=B2") + ".<hr>"
            : std::string());
    // The template names the target in several numbered placeholders, each written with it.
    replace_all(page, "#plid#", itos(static_cast<long long>(target)));
    replace_all(page, "#targetpos#", itos(w.battle.target_pos));
    replace_first(page, "#log#", w.battle.log);
    replace_first(page, "#naneseno#", itos(w.user().damage_dealt));
    replace_all(page, "#attacks#", itos(w.user().props[prop::b_attacks]));
    replace_all(page, "#blocks#", itos(w.user().props[prop::b_blocks]));
    fill_figure(w, page, BlockMode::battle);
    fill_placeholders(w, page, character_panel());
}

void battle_page(World& w, Command& c) {
    // Before the first battle there is nothing to show.
    if (w.battle.sides.roster_size[0] == 0) {
        c.redirect_to(battle_or_location(w));
        return;
    }
    build_battle_page(w, c.page);
}

void strike_target(World& w, Command& c) {
    c.redirect_to(battle_or_location(w));
    if (!user_fights(w) || !zone_strings_fit(w.user(), c.arg(0), c.arg(1))) return;
    const int target = current_target(w);
    if (target < 0 || w.players[static_cast<size_t>(target)].hp <= 0) return;
    prepend_battle_log(w, user_turn(w, c.arg(0), c.arg(1)));
}

}  // namespace rg
