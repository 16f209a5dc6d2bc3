/*
 * Builds HTML fragments from a character's props and battle record without changing either.
 * four_stats is the shared base: stat_lines extends it by level, strong_text puts the name above
 * that, and param_text adds level and record. stats_block writes its own lines with a different
 * break, and it alone needs the world, for the experience table and the decimal separator.
 */
#include "character/stat_texts.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "character/names.h"
#include "pages/command.h"
#include "world/world.h"

namespace rg {
namespace {

// Differs from the "<BR>" of four_stats, so stats_block cannot reuse that function without
// changing its text.
constexpr std::string_view LB = "<br>\n\r";

int prop_of(const player& c, prop::Index p) {
    return c.props[p];
}

}  // namespace

std::string four_stats(const player& c) {
    return "Сила: " + itos(prop_of(c, prop::strength)) + "<BR>" +
           "Ловкость: " + itos(prop_of(c, prop::dexterity)) + " <BR>" +
           "Интуиция: " + itos(prop_of(c, prop::intuition)) + " <BR>" +
           "Выносливость: " + itos(prop_of(c, prop::vinos)) + " <BR>";
}

std::string stat_lines(const player& c) {
    std::string out = four_stats(c);
    // Both limits are strict: level 4 is the first with intellect, level 7 the first with wisdom.
    if (c.level > 3) out += "Интеллект: " + itos(prop_of(c, prop::intellect)) + " <BR>";
    if (c.level > 6) out += "Мудрость: " + itos(prop_of(c, prop::wisdom)) + " <BR>";
    return out;
}

// Starts from four_stats, not stat_lines, so intellect and wisdom stay out even at level 8.
std::string param_text(const player& c) {
    return four_stats(c) + "<HR width=40%>" + "Уровень: " + itos(c.level) + " <BR>" +
           "Побед: " + itos(c.wins) + " <BR>" + "Поражений: " + itos(c.losses) + " <BR>" +
           "Ничьих: " + itos(c.draws) + " <BR>";
}

std::string strong_text(const player& c) {
    return "<b>" + shown_name(c.name) + "</b><br>" + stat_lines(c);
}

std::string stats_block(const World& w, const player& c) {
    std::string out = "Сила: " + itos(prop_of(c, prop::strength)) + std::string(LB) +
                      "Ловкость: " + itos(prop_of(c, prop::dexterity)) + std::string(LB) +
                      "Интуиция: " + itos(prop_of(c, prop::intuition)) + std::string(LB) +
                      "Выносливость: " + itos(prop_of(c, prop::vinos)) + std::string(LB);
    if (c.level > 3) out += "Интеллект: " + itos(prop_of(c, prop::intellect)) + std::string(LB);
    if (c.level > 6) out += "Мудрость: " + itos(prop_of(c, prop::wisdom)) + std::string(LB);
    // The link offers points to spend, in either city: without any it would lead to a page of
    // nothing to raise.
    if (int{c.free_stats} + c.free_skills + c.free_osob != 0) {
        // No line break follows the link, because the rule appended next starts a new line itself.
        out += "<a href=\"about:" + city_command("riseParams", c.city) + "\">+ Способности</a> ";
    }
    // Past the last row the next threshold is that of the last row.
    const ExpRow& next = w.exp_table[std::min<size_t>(c.up, w.exp_table.size() - 1)];
    // With 10 rows and `up` at 12, row 9 supplies the threshold in brackets. The table must hold
    // at least one row, since the unsigned size() - 1 would wrap on an empty one.
    out +=
        "<HR width=70%>Опыт: " + itos(c.exp) + " (" + itos(next.threshold) + ")" + std::string(LB);
    out += "Уровень: " + itos(c.level) + std::string(LB);
    out += "Побед: " + itos(c.wins) + std::string(LB);
    out += "Поражений: " + itos(c.losses) + std::string(LB);
    out += "Ничьих: " + itos(c.draws) + std::string(LB);
    out += "Деньги: <b>" + format_general(c.credits, w.decimal_separator) + "</b> кр." +
           std::string(LB);
    out += "Еврокр: <b>" + format_general(c.euro_credits, w.decimal_separator) + "</b> екр." +
           std::string(LB);
    out += "<HR width=70%><small>удар: " + itos(prop_of(c, prop::min_damage)) + "-" +
           itos(prop_of(c, prop::max_damage)) + "</small>" + std::string(LB);
    // Takes rows by position, so reordering kModifierLines changes what the panel shows; the four
    // armour rows after the seventh stay out.
    for (const auto& [label, p] : std::span(kModifierLines).first(7))
        out += "<small>" + std::string(label) + ": " + itos(prop_of(c, p)) + "</small>" +
               std::string(LB);
    return out;
}

}  // namespace rg
