// The history page. The filter chooses what the totals and the list count; the charts always
// draw the whole history, since they show the way up.
#include "combat/history_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "character/panel.h"
#include "character/sheet.h"
#include "combat/battle_log_file.h"
#include "combat/history_charts.h"
#include "combat/setup.h"
#include "pages/command.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

// Both the pages of the history page and the short list on the character sheet use this size.
constexpr size_t kPerPage = 50;
// Opponents named in a row of a longer list; the rest are counted, and the row's hint names them
// all. One more than these is named rather than counted.
constexpr size_t kNamedOpponents = 3;

// One entry of a filter. The word travels in commands and option values, the label is what the
// player reads.
struct Choice {
    std::string_view word;
    std::string_view label;
};
// The place of a word in this list is what w.place stores, so the order matters and "all" must
// stay first, being the fallback at index 0. The list mixes kinds of battle with kinds of arms,
// and kind_fits tells them apart.
constexpr std::array<Choice, 6> kKinds = {{{"all", "все"},
                                           {"beginners", "бои новичков"},
                                           {"single", "одиночные"},
                                           {"group", "групповые"},
                                           {"fist", "кулачные"},
                                           {"armed", "с оружием"}}};
// The same rules as for kKinds: "all" first, and places are stored by index.
constexpr std::array<Choice, 4> kResults = {
    {{"all", "все"}, {"win", "победы"}, {"loss", "поражения"}, {"draw", "ничьи"}}};

// Lets through only words of the list and turns anything else, an empty argument included, into
// "all". The word is later written into links, so it has to be checked before it gets there.
template <size_t N>
std::string known_word(const std::array<Choice, N>& choices, std::string_view word) {
    for (const Choice& c : choices)
        if (c.word == word) return std::string(word);
    return "all";
}

// The place of a word in its list; 0 ("all") for a word it does not hold.
template <size_t N>
int32_t word_place(const std::array<Choice, N>& choices, std::string_view word) {
    for (size_t i = 0; i < N; ++i)
        if (choices[i].word == word) return static_cast<int32_t>(i);
    return 0;
}

// The word at a place of its list; "all" for a place outside it.
template <size_t N>
std::string_view word_at(const std::array<Choice, N>& choices, int32_t place) {
    // The sign is checked before the cast, since a negative place would become a huge index.
    return place >= 0 && static_cast<size_t>(place) < N ? choices[static_cast<size_t>(place)].word
                                                        : choices[0].word;
}

// The fist and armed choices look at the arms and ignore the kind, so they also take battles whose
// kind is unknown.
bool kind_fits(const HistoryEntry& e, std::string_view kind) {
    if (kind == "all") return true;
    if (kind == "fist") return e.arms == BattleArms::fist;
    if (kind == "armed") return e.arms == BattleArms::armed;
    // A battle of unknown kind fits none of the three kinds below; it is found under "all" or by
    // its arms.
    if (!e.kind) return false;
    return (kind == "beginners" && *e.kind == BattleKind::beginners) ||
           (kind == "single" && *e.kind == BattleKind::single) ||
           (kind == "group" && *e.kind == BattleKind::group);
}

// An unknown result fits "all" only, so the three narrower choices together may show fewer battles
// than "all".
bool result_fits(const HistoryEntry& e, std::string_view result) {
    return result == "all" || (result == "win" && e.result == BattleOutcome::win) ||
           (result == "loss" && e.result == BattleOutcome::loss) ||
           (result == "draw" && e.result == BattleOutcome::draw);
}

// Builds the link that history_page reads back, for example "about:moiboi=2;single;win;". The
// order of page, kind and result must match the argument numbers 0, 1 and 2 there.
std::string command(const HistoryView& v, int page) {
    return "about:moiboi=" + itos(page) + ";" + v.kind + ";" + v.result + ";";
}

const std::string kNone = "<span class=\"dsc\">—</span>";

// The sign is put before positive numbers only: with "+", 120 becomes "+120", while 0 stays "0"
// and a negative number keeps its own minus. A missing value gives the dash.
std::string or_none(const std::optional<int64_t>& v, std::string_view sign = "") {
    if (!v) return kNone;
    return (*v > 0 ? std::string(sign) : std::string()) + itos(*v);
}

// Rearranges "2026-12-21 18:40:05" into "21.12.2026 18:40", dropping the seconds. The parts are
// cut by fixed positions, so the date must have its full form.
std::string shown_date(std::string_view d) {
    std::string out;
    for (std::string_view part :
         {d.substr(8, 2), std::string_view("."), d.substr(5, 2), std::string_view("."),
          d.substr(0, 4), std::string_view(" "), d.substr(11, 5)})
        out += part;
    return out;
}

std::string kind_text(const HistoryEntry& e) {
    // Indexed by the number of the BattleKind value, so the words must follow the order of that
    // enumeration, which is not the order of kKinds.
    static constexpr std::array<std::string_view, 3> kWords = {"одиночный", "новички", "групповой"};
    std::string out = e.kind ? std::string(kWords[static_cast<size_t>(*e.kind)]) : kNone;
    if (e.arms != BattleArms::unknown)
        out += "<br><span class=\"dsc\">" +
               std::string(e.arms == BattleArms::fist ? "кулачный" : "с оружием") + "</span>";
    return out;
}

// The name is escaped here, once, because the text goes both into the cell and into its title
// attribute.
std::string opponent_text(const HistoryOpponent& o) {
    return escape_html(o.name) + (o.level ? " [" + itos(*o.level) + "]" : std::string());
}

std::string opponents_cell(const HistoryEntry& e) {
    const std::vector<HistoryOpponent> opponents = opponents_of(e);
    if (opponents.empty()) return "<td>" + kNone + "</td>";
    // Four opponents are all named, since "and 1 more" would save no room. Five give three names
    // and a count of 2.
    const bool shortened = opponents.size() > kNamedOpponents + 1;
    std::string all;
    std::string named;
    for (size_t i = 0; i < opponents.size(); ++i) {
        const std::string one = opponent_text(opponents[i]);
        // The hint collects every opponent, whether or not the cell names it.
        all += (i > 0 ? ", " : "") + one;
        if (!shortened || i < kNamedOpponents) named += (i > 0 ? ", " : "") + one;
    }
    if (shortened)
        named += " <span class=\"dsc\">и ещё " +
                 itos(static_cast<long long>(opponents.size() - kNamedOpponents)) + "</span>";
    return "<td class=\"opp\" title=\"" + all + "\">" + named + "</td>";
}

std::string result_text(BattleOutcome r) {
    switch (r) {
        case BattleOutcome::win:
            return "<span class=\"B1\">Победа</span>";
        case BattleOutcome::loss:
            return "<span class=\"B2\">Поражение</span>";
        case BattleOutcome::draw:
            return "Ничья";
        // The unknown result leaves the switch and gets the dash below.
        case BattleOutcome::unknown:
            break;
    }
    return kNone;
}

// Builds one row of twelve cells, the number of columns in the head of battle_table. The name is
// that of the history's owner and serves only to form the path of the kept log.
std::string row(const HistoryEntry& e, std::string_view name, bool odd) {
    std::string out =
        std::string("<tr bgcolor=") + (odd ? "#D5D5D5" : "#C7C7C7") + "><td>" +
        shown_date(e.date.view()) + "</td><td>" +
        (e.city ? std::string(city_name(*e.city)) : kNone) + "</td><td>" + kind_text(e) + "</td>" +
        opponents_cell(e) + "<td>" + result_text(e.result) + "</td><td class=\"n\">" +
        or_none(e.damage) + "</td><td class=\"n\">" + or_none(e.exp_gained, "+") +
        "</td><td class=\"n\">" +
        (e.money_gained ? (*e.money_gained > 0 ? "+" : "") + history_money_text(*e.money_gained)
                        : kNone) +
        "</td><td class=\"n\">" + or_none(e.level) + "</td><td class=\"n\">" + or_none(e.exp) +
        "</td><td class=\"n\">" + (e.money ? history_money_text(*e.money) : kNone) + "</td><td>";
    // The entry holds just the file name, so the folder is put before it again. Without a kept log
    // the last cell stays empty.
    if (!e.log.empty())
        out += "<a href=\"" +
               battle_log_url("logs/" + std::string(name) + "/" + std::string(e.log.view())) +
               "\" target=\"_blank\" title=\"Лог боя\">Лог</a>";
    return out + "</td></tr>";
}

// Sums over the chosen battles. Wins, losses and draws may add up to less than battles, because a
// battle with an unknown result is counted in battles alone.
struct Totals {
    size_t battles = 0, wins = 0, losses = 0, draws = 0;
    int64_t exp = 0;
    double money = 0;
};

std::string totals_block(const Totals& t) {
    // The share is of all chosen battles, draws and unknown results included, rounded to a whole
    // number: 2 wins in 3 battles give 67%. With no battles a dash stands in for the division by
    // zero.
    const std::string rate =
        t.battles == 0
            ? "—"
            : itos(static_cast<long long>(std::llround(100.0 * static_cast<double>(t.wins) /
                                                       static_cast<double>(t.battles)))) +
                  "%";
    auto cell = [](std::string_view label, const std::string& value) {
        return "<span>" + std::string(label) + ": <b>" + value + "</b></span>";
    };
    return "<div class=\"totals\">" + cell("Боёв", itos(static_cast<long long>(t.battles))) +
           cell("Побед", itos(static_cast<long long>(t.wins))) +
           cell("Поражений", itos(static_cast<long long>(t.losses))) +
           cell("Ничьих", itos(static_cast<long long>(t.draws))) + cell("Побед в процентах", rate) +
           cell("Опыта получено", itos(t.exp)) +
           cell("Денег заработано", history_money_text(t.money) + " кр.") + "</div>";
}

// Draws a filter list. A change calls the page's historyFilter() script, and the option values are
// the words known_word accepts.
template <size_t N>
std::string select(std::string_view id, const std::array<Choice, N>& choices,
                   std::string_view current) {
    std::string out = "<select id=\"" + std::string(id) + "\" onchange=\"historyFilter()\">";
    for (const Choice& c : choices)
        out += "<option value=\"" + std::string(c.word) + "\"" +
               (c.word == current ? " selected" : "") + ">" + std::string(c.label) + "</option>";
    return out + "</select>";
}

// Builds the page links, which keep the view's filter. v.page must already lie within 1 and pages;
// history_block clamps it first.
std::string pager(const HistoryView& v, int pages) {
    // The empty string also tells history_block to leave out the lower toolbar.
    if (pages <= 1) return {};
    std::string out =
        "<span class=\"pager\">Страница " + itos(v.page) + " из " + itos(pages) + ": ";
    auto link = [&](int p, const std::string& text) {
        return p == v.page ? "<b>" + text + "</b>"
                           : "<a href=\"" + command(v, p) + "\">" + text + "</a>";
    };
    if (v.page > 1) out += link(v.page - 1, "« новее") + " ";
    int last_shown = 0;
    for (int p = 1; p <= pages; ++p) {
        // Shows the first page, the last one and two on each side of the current: page 6 of 12
        // gives 1 … 4 5 6 7 8 … 12.
        if (p != 1 && p != pages && std::abs(p - v.page) > 2) continue;
        // Dots are put only where numbers were left out. On page 4 the run starts at 2 and follows
        // 1 directly, so none appear before it.
        if (last_shown && p > last_shown + 1) out += "… ";
        out += link(p, itos(p)) + " ";
        last_shown = p;
    }
    if (v.page < pages) out += link(v.page + 1, "старее »");
    return out + "</span>";
}

// The two warnings are independent and may both appear; with a sound history the result is empty.
std::string damage_notice(const History& h) {
    std::string out;
    if (h.skipped > 0)
        out += "<div class=\"warn\">Файл истории повреждён: пропущено строк — " +
               itos(static_cast<long long>(h.skipped)) + ". Остальные бои показаны.</div>";
    if (h.cut_at_start)
        out +=
            "<div class=\"warn\">Файл истории слишком велик: прочитана только его новая "
            "часть.</div>";
    return out;
}

// The battles a view chooses, oldest first, with their totals.
struct Chosen {
    // Points into the History given to choose(), so that History must stay alive and unchanged
    // while the choice is used.
    std::vector<const HistoryEntry*> entries;
    Totals totals;
};

// Applies both filters in one pass and sums up as it goes, so the totals cover every chosen battle
// and not just the page shown.
Chosen choose(const History& h, const HistoryView& view) {
    Chosen out;
    out.entries.reserve(h.entries.size());
    Totals& t = out.totals;
    for (const HistoryEntry& e : h.entries) {
        if (!kind_fits(e, view.kind) || !result_fits(e, view.result)) continue;
        out.entries.push_back(&e);
        ++t.battles;
        t.wins += e.result == BattleOutcome::win;
        t.losses += e.result == BattleOutcome::loss;
        t.draws += e.result == BattleOutcome::draw;
        // Figures an entry does not hold count as zero, so the sums cover what is known.
        t.exp += e.exp_gained.value_or(0);
        t.money += e.money_gained.value_or(0);
    }
    return out;
}

// The list of up to kPerPage chosen battles, newest first, from the `from`-th newest.
std::string battle_table(const World& w, const History& h, const Chosen& chosen, size_t from) {
    std::string rows;
    bool odd = false;
    const size_t n = chosen.entries.size();
    for (size_t i = from; i < n && i < from + kPerPage; ++i) {
        // The choice is stored oldest first and is read from its end. With 120 battles and from =
        // 50, the rows are entries 69 down to 20.
        rows += row(*chosen.entries[n - 1 - i], w.user().name, odd);
        odd = !odd;
    }
    // An empty table has two causes: a history without battles, or a filter that nothing fits. The
    // text is chosen by the whole history, not by the choice.
    if (rows.empty())
        rows = std::string("<tr bgcolor=#C7C7C7><td colspan=12>") +
               (h.entries.empty() ? "Боёв пока не было: их история начнётся с первого боя."
                                  : "Нет боёв, подходящих под выбранное.") +
               "</td></tr>";
    return "<table class=\"history\" cellspacing=1 cellpadding=3><tr class=\"head\">"
           "<td>Дата</td><td>Город</td><td>Бой</td><td>Противники</td><td>Исход</td>"
           "<td class=\"n\">Урон</td><td class=\"n\">Опыт</td><td class=\"n\">Кр.</td>"
           "<td class=\"n\">Ур.</td><td class=\"n\">Всего опыта</td><td class=\"n\">Деньги</td>"
           "<td></td></tr>" +
           rows + "</table>";
}

std::string charts(const History& h) {
    return "<div class=\"charts\">" + experience_chart(h.entries) + days_chart(h.entries) +
           money_chart(h.entries) + "</div>";
}

}  // namespace

// Chooses once and uses the result for the totals, the number of pages and the table, so the three
// agree. The charts take the History itself and are not affected by the filter.
std::string history_block(const World& w, const History& h, const HistoryView& view) {
    const Chosen chosen = choose(h, view);
    // Divides rounding up, with at least one page: 0 and 50 battles make 1 page, 51 make 2.
    const int pages =
        static_cast<int>(std::max<size_t>(1, (chosen.entries.size() + kPerPage - 1) / kPerPage));
    HistoryView v = view;
    // The number comes from a command and may lie outside the list, for example after a narrower
    // filter. Page 9 of 3 becomes 3, and 0 becomes 1, so the start index below cannot be negative.
    v.page = std::clamp(v.page, 1, pages);
    const std::string bar = pager(v, pages);
    return damage_notice(h) + totals_block(chosen.totals) + charts(h) +
           "<div class=\"toolbar\">Вид боя: " + select("hkind", kKinds, v.kind) +
           " Исход: " + select("hresult", kResults, v.result) + " " + bar + "</div>" +
           battle_table(w, h, chosen, static_cast<size_t>(v.page - 1) * kPerPage) +
           (bar.empty() ? "" : "<div class=\"toolbar\">" + bar + "</div>");
}

// The shorter form for the character sheet: no filter lists and no pager, just the newest battles
// from a default view. The totals still cover the whole choice, and a note appears once it is
// longer than the list.
std::string sheet_history_block(const World& w, const History& h) {
    const Chosen chosen = choose(h, HistoryView{});
    std::string note;
    if (chosen.entries.size() > kPerPage)
        note = "<div class=\"navnote\">Здесь последние " + itos(static_cast<long long>(kPerPage)) +
               " боёв из " + itos(static_cast<long long>(chosen.entries.size())) +
               ". Все бои, с выбором по виду боя и исходу, — на странице «Мои бои» в "
               "бойцовском зале.</div>";
    return damage_notice(h) + totals_block(chosen.totals) + charts(h) +
           battle_table(w, h, chosen, 0) + note;
}

std::string sheet_history(const World& w) {
    return "<div class=\"section\">Мои бои</div>" + sheet_history_block(w, user_battle_history(w)) +
           "<div class=\"sheetback\"><a class=\"btn\" href=\"#\">Скрыть</a></div>";
}

// Hands sheet_history to the character sheet as a function, which is why that function takes only
// the World.
void character_sheet_with_history(World& w, Command& c) {
    character_sheet(w, c, sheet_history);
}

void history_page(World& w, Command& c) {
    // During a battle the command ends here with a redirect, before w.place is changed or a page
    // is built.
    if (battle_in_progress(w)) return c.redirect_to("about:fiz");
    HistoryView v;
    // A missing number means the first page. The upper limit is not known yet; history_block
    // clamps its own copy of the view.
    v.page = index_arg(c, 0).value_or(1);
    v.kind = known_word(kKinds, c.arg(1));
    v.result = known_word(kResults, c.arg(2));
    // Records the page and the filter as numbers, the words by their place in the lists.
    // history_command turns them back into a command.
    w.place = {Page::history, City::dedoda, v.page, word_place(kKinds, v.kind),
               word_place(kResults, v.result)};

    std::string page = load_template(w, "moiboi.txt");
    // The ways back lead into the city the character is in.
    const City city = w.user().city;
    replace_all(page, "#hall#", city_command("poedinki", city));
    replace_all(page, "#back#", city_command("glavn", city));
    replace_all(page, "#square#",
                city == City::capital ? "Дворцовая площадь" : "Центральная площадь");
    replace_all(page, "#city#", city_name(city));
    // Put in after the marks above, so that those replacements do not run over the text of the
    // history.
    replace_first(page, "#history#", history_block(w, user_battle_history(w), v));
    fill_placeholders(w, page, character_panel());
    c.page = std::move(page);
}

// The reverse of what history_page stores in w.place: places outside the lists become "all", and
// the page number is passed on as it is.
std::string history_command(const Place& p) {
    HistoryView v;
    v.kind = word_at(kKinds, p.kind);
    v.result = word_at(kResults, p.result);
    // Cuts off the six characters of "about:", which leaves a bare command such as
    // "moiboi=2;single;win;".
    return command(v, p.number).substr(6);
}

}  // namespace rg
