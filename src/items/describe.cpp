// The item description. The text is built in a fixed order: title block, requirements,
// parameters, bonus, spell, description, flag lines; LB is the line end "<br>\n\r".
#include "items/describe.h"

#include <array>

#include "base/text.h"
#include "items/item_base.h"
#include "items/keys.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view LB = "<br>\n\r";

// Makes a std::string of a view so that it can be joined with +, which does not take a string and
// a string_view together; += accepts a view as it is.
std::string text(std::string_view s) {
    return std::string(s);
}

// An engraving is typed by the player, and names and titles come from the item base and from
// save files, which travel between players: they are shown as text, never as markup. The
// blacksmith stores an engraving with its HTML characters already escaped, so an "&" stays as it
// is (a stray one can only spell an entity, never a tag) and is not escaped a second time.
std::string as_text(std::string_view s) {
    return escape_html(s, {{'&', "&"}});
}

// A known key gives the label from the built-in table unescaped. An unknown key is shown itself,
// and is escaped because effect keys need not come from that table.
std::string property_label(std::string_view key) {
    int i = key_index(key, property_keys);
    return i < 0 ? as_text(key) : text(property_keys[static_cast<size_t>(i)].label);
}

std::string requirements(const World& w, const item& it) {
    const player& u = w.user();
    std::string r;
    for (size_t k = 0; k < kStatCount; ++k) {
        int need = it.reqs[k];
        if (need == 0) continue;
        const size_t p = stat_to_prop[k];
        std::string line = text(stat_keys[k].label) + ": " + itos(need) + text(LB);
        // The item's own bonus counts towards its requirement: with 20 needed, a user at 18 and an
        // item giving 3 make 21, so the line is not red.
        if (int{u.props[p]} + it.props[p] < need) line = "<font color=red>" + line + "</font>";
        r += "&bull; " + line;
    }
    std::string l;
    if (it.n_level > 0) {
        l = "уровень: " + itos(it.n_level);
        if (u.level < it.n_level)
            l = "<font color=\"red\">уровень: " + itos(it.n_level) + "</font>";
        l = "&bull; " + l;
    }
    if (r.empty() && l.empty()) return {};
    // The line end after l is written even when there is no level requirement, so an item with
    // stat requirements only has an empty line under the heading.
    return "<b>Требуется минимальное:</b><br>\n\r" + l + text(LB) + r;
}

std::string title_block(const World& w, const item& it) {
    const player& u = w.user();
    const int base_price = it.props[prop::cost];
    std::string p;
    // The two can differ because load_item_base applies its price factors to cost and not to
    // props[prop::cost]: a foreign1 item read with cost 100, and not elita, has cost 200 and base
    // price 100, so both amounts are shown. Both turn red by the same test, base_price against the
    // user's credits.
    if (base_price != it.cost) {
        std::string cost = format_general(it.cost, w.decimal_separator);
        if (base_price > u.credits)
            p = "<br>\n\r<b>Стоимость: <font color=\"red\">" + cost + "</font> кр.</b>";
        else
            p = "<br>\n\rСтоимость: <b>" + cost + "</b> кр.";
    }
    std::string g = it.pod ? "<img src=\"#gpath#/podarok.gif\" alt=\"Подарок Мироздателя\">" : "";
    std::string currency = it.art ? "<FONT COLOR=\"339900\">екр.</font>" : "кр.";
    std::string price =
        base_price > u.credits
            ? "<b>Цена: <font color=red>" + itos(base_price) + "</font> " + currency + "</b>"
            : "<b>Цена: " + itos(base_price) + " " + currency + "</b>";
    return "<a href=#>" + as_text(it.name) + "</a>" +
           "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Масса: " + itos(it.props[prop::weight]) + ")" +
           "&nbsp;&nbsp;&nbsp;" + g + text(LB) + price + p + text(LB) +
           "Долговечность: " + itos(it.wear) + "/" + itos(it.durability) + text(LB);
}

// Properties that get no line of their own among the parameters. min_damage is printed as the
// lower end of the max_damage line, weight and cost stand in the title block, and the magic_hit
// properties are summed up by one line in flag_lines. An item with min_damage but max_damage 0
// therefore shows no damage.
bool hidden_parameter(size_t i) {
    return i == prop::min_damage || i == prop::b_attacks || i == prop::b_blocks ||
           i == prop::weight || i == prop::cost || property_keys[i].key.starts_with("magic_hit");
}

// Appends to d, writing the heading just before the first parameter shown, so an item whose
// properties are all zero or hidden gets no heading from here.
void parameters(const item& it, std::string& d) {
    bool headed = d.find("Параметры") != std::string::npos;
    for (size_t i = 0; i < kPropCount; ++i) {
        const int v = it.props[i];
        if (v == 0 || hidden_parameter(i)) continue;
        if (!headed) {
            d += "<b>Параметры</b>" + text(LB);
            headed = true;
        }
        const std::string label = text(property_keys[i].label);
        // Armour of a body zone is shown as a range from a third of the value to the full value,
        // in integer division: 10 reads "3 - 10".
        if (i == prop::d_head || i == prop::d_chest || i == prop::d_waist || i == prop::d_legs)
            d += "&bull; " + label + ": " + itos(v / 3) + " - " + itos(v) + text(LB);
        else if (i == prop::max_damage)
            d += "&bull; урон: " + itos(it.props[prop::min_damage]) + " - " + itos(v) + text(LB);
        else
            d += "&bull; " + label + ": " + (v > 0 ? "+" : "") + itos(v) + text(LB);
    }
}

void bonus(const item& it, std::string& d) {
    if (it.effects.empty()) return;
    d += "<b>Бонус</b>" + text(LB);
    // The time comes from the first effect alone and stands for the whole list. The cast keeps it
    // within 0 to 65535; the built-in elixirs go up to 360.
    if (it.effects[0].duration != 0)
        d += "&bull; Продолжительность: " +
             duration_text(static_cast<uint16_t>(it.effects[0].duration)) + text(LB);
    for (const sostayanie& e : it.effects) {
        if (e.heal != 0) d += "&bull; Восстановление НР: +" + itos(e.heal) + text(LB);
        const std::string sign = e.value1 > 0 ? "+" : "";
        const std::array<std::pair<const std::string*, int16_t>, 5> pairs = {{
            {&e.key1, e.value1},
            {&e.key2, e.value2},
            {&e.key3, e.value3},
            {&e.key4, e.value4},
            {&e.key5, e.value5},
        }};
        for (const auto& [key, value] : pairs)
            if (!key->empty())
                d += "&bull; " + property_label(*key) + ": " + sign + itos(value) + text(LB);
    }
}

void spell(const item& it, std::string& d) {
    const TMagic& m = it.magic;
    if (m.spell.empty()) return;
    d += text(LB) + "Вероятность срабатывания: " + itos(m.chance) + "%" + text(LB);
    // The staff's second title is the game's own markup (a picture), taken from the built-in
    // table, never from a file; the first is stored in save files.
    d += "Наложены заклятия: " + (it.pos ? m.spell_title2 : as_text(m.spell_title)) + " ";
    const int u = m.charges_used, x = m.charges_max;
    const std::string left = itos(x - u);
    // The two branches word the same modes differently, and in mode 1 only a pos item shows what
    // is left. With 5 charges and one used it reads "5 шт. на бой / осталось: 4 шт.", while
    // another item reads "5 на бой".
    if (it.pos) {
        switch (m.charge_mode) {
            case 0:
                d += "/ осталось: " + left + " шт.";
                break;
            case 1:
                d += itos(x) + " шт. на бой / осталось: " + left + " шт. ";
                break;
            case 2:
                d += itos(x) + " шт. на сутки / осталось: " + left + " шт. ";
                break;
            // Modes other than 0 to 2 show the charges used, not those left: 3 used of 10 reads
            // "(3/10)", where mode 0 would report 7 left.
            default:
                d += "(" + itos(u) + "/" + itos(x) + ")";
        }
        d += LB;
    } else {
        switch (m.charge_mode) {
            case 0:
                d += "(осталось: " + left + ")";
                break;
            case 1:
                d += itos(x) + " на бой";
                break;
            case 2:
                d += itos(x) + " на сутки (осталось: " + left + ")";
                break;
            default:
                d += "(" + itos(u) + "/" + itos(x) + ")";
        }
        d += text(LB) + text(LB);
    }
}

// The set lines follow their own order, not the order of the set flags.
constexpr std::array<size_t, kSetCount> kSetLineOrder = {0,  1,  2,  3,  4,  8, 9, 10, 11,
                                                         12, 13, 14, 15, 16, 5, 7, 6};

std::string flag_lines(const item& it) {
    std::string f;
    if (!it.engraving.empty())
        f += "<img src=\"#gpath#/demonsgr.gif\" alt=\"Dedodazoze\"> На клинке выгравирована "
             "надпись: <br><b>" +
             as_text(it.engraving) + "</b>" + text(LB);
    // One sharpening line at most: with both flags set, +5 is the one shown.
    if (it.sharpened5)
        f += "<b><i><font color=\"#4f4744\">заточенно на +5</font></i></b>" + text(LB);
    else if (it.sharpened10)
        f += "<b><i><font color=\"#4f4744\">заточенно на +10</font></i></b>" + text(LB);
    // Collected over the whole property list first, so an item with several elemental hits still
    // gets a single line, without the amounts that the parameters leave out.
    bool elemental = false;
    for (size_t i = 0; i < kPropCount; ++i)
        if (property_keys[i].key.find("agic_hit") != std::string_view::npos && it.props[i] != 0)
            elemental = true;
    if (elemental) f += "<font color=red>магия стихий</font><br>\n\r";
    if (it.second_weapon) f += "<i>второе оружие</i>" + text(LB);
    if (it.two_handled) f += "<i>двуручное оружие</i>" + text(LB);
    if (it.foreign1) f += "<i>иностранная вещь</i>" + text(LB);
    if (it.art) f += "<font color=red>артефакт</font>" + text(LB);
    if (it.elita) f += "<font color=red>элитная вещь</font>" + text(LB);
    // s indexes both the item's flags and item_sets, so the two must keep the same numbering. The
    // order array holds each index from 0 to 16 once; a new set needs a place in it to be shown.
    for (size_t s : kSetLineOrder)
        if (it.sets[s])
            f += "<font color=black>Часть комплекта: <B>" + text(item_sets[s].name) + "</B> [0/" +
                 itos(item_sets[s].size) + "]</font>" + text(LB);
    return f;
}

}  // namespace

std::string describe_item(const World& w, const item& it) {
    std::string d = title_block(w, it);
    d += requirements(w, it);
    parameters(it, d);
    bonus(it, d);
    spell(it, d);
    if (!it.bazar.empty()) d += "<small>Описание:<br>" + it.bazar + "</small><br>";
    // Built apart from d so that the separating line end is added only when there are flag lines
    // to follow it.
    std::string f = flag_lines(it);
    if (!f.empty()) d += text(LB) + f;
    return d;
}

}  // namespace rg
