// The character panel. Every page runs through it before the common placeholders, so it only
// builds a block when the page asks for it, and every placeholder is filled in one pass that
// never searches the text it has just put in (a name may itself look like a placeholder).
#include "character/panel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <span>

#include "base/cp1251.h"
#include "base/text.h"
#include "character/equipment.h"
#include "character/inventory.h"
#include "character/names.h"
#include "character/regeneration.h"
#include "items/keys.h"
#include "pages/templates.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view LB = "<br>\n\r";

// The modifier lines of the stats block (the first seven) and of the information sheet (all).
constexpr std::array<std::pair<std::string_view, prop::Index>, 11> kModifierLines = {{
    {"мф. крит. удара (%)", prop::mf_crit},
    {"мф. антикрит. удара (%)", prop::mf_anticrit},
    {"мф. уворота (%)", prop::mf_dodge},
    {"мф. антиуворота (%)", prop::mf_antidodge},
    {"мф. контрудара (%)", prop::mf_counter},
    {"мф. парирования (%)", prop::mf_parry},
    {"мф. блокирования щитом (%)", prop::mf_shield},
    {"мф. броня головы (%)", prop::d_head},
    {"мф. броня груди (%)", prop::d_chest},
    {"мф. броня пояса (%)", prop::d_waist},
    {"мф. броня ног (%)", prop::d_legs},
}};

int prop_of(const player& c, prop::Index p) {
    return c.props[p];
}

// A floating-point value cut to its whole part, as the panel shows health and mana.
long long whole_part(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double kLimit = 9.0e18;
    if (v >= kLimit) return static_cast<long long>(kLimit);
    if (v <= -kLimit) return -static_cast<long long>(kLimit);
    return static_cast<long long>(std::trunc(v));
}

// The label of the key table with its first letter upper-cased ("сила" -> "Сила").
std::string displayed_label(std::string_view label) {
    std::string out(label);
    if (out.size() >= 2) {
        auto b0 = static_cast<unsigned char>(out[0]);
        auto b1 = static_cast<unsigned char>(out[1]);
        // а..п are D0 B0..BF, р..я are D1 80..8F, ё is D1 91.
        if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) {
            out[1] = static_cast<char>(b1 - 0x20);
        } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) {
            out[0] = static_cast<char>(0xD0);
            out[1] = static_cast<char>(b1 + 0x20);
        } else if (b0 == 0xD1 && b1 == 0x91) {
            out[0] = static_cast<char>(0xD0);
            out[1] = static_cast<char>(0x81);
        }
    }
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
    return out;
}

// One pass over the page: every "#word=N=word#" is replaced by value(character N). A
// placeholder whose N names no slot is left in place and the search goes on behind it.
template <typename ValueFn>
void fill_numbered(World& w, std::string& page, std::string_view word, ValueFn value) {
    const std::string open = "#" + std::string(word) + "=";
    const std::string close = "=" + std::string(word) + "#";
    size_t pos = find_text(page, open);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(page.size() + 256);
    size_t done = 0;
    while (pos != std::string::npos) {
        size_t digits_at = pos + open.size();
        size_t end = find_text(page, close, digits_at);
        if (end == std::string::npos) break;
        auto slot = parse_slot_number(std::string_view(page).substr(digits_at, end - digits_at));
        if (!slot) {
            pos = find_text(page, open, pos + 1);
            continue;
        }
        out.append(page, done, pos - done);
        out += value(w.players[*slot]);
        done = end + close.size();
        pos = find_text(page, open, done);
    }
    out.append(page, done, std::string::npos);
    page.swap(out);
}

// Every occurrence of a block placeholder; the block is built only when the page has one.
template <typename BuildFn>
void fill_block(std::string& page, const PlaceholderWords& present, std::string_view placeholder,
                BuildFn build) {
    if (!present.has(placeholder.substr(1, placeholder.size() - 2))) return;
    if (find_text(page, placeholder) == std::string::npos) return;
    replace_all(page, placeholder, build());
}

// "Сила: S<BR>Ловкость: D <BR>Интуиция: I <BR>Выносливость: V <BR>", the start of every
// stat text of the panel.
std::string four_stats(const player& c) {
    return "Сила: " + itos(prop_of(c, prop::strength)) + "<BR>" +
           "Ловкость: " + itos(prop_of(c, prop::dexterity)) + " <BR>" +
           "Интуиция: " + itos(prop_of(c, prop::intuition)) + " <BR>" +
           "Выносливость: " + itos(prop_of(c, prop::vinos)) + " <BR>";
}

std::string param_text(const player& c) {
    return four_stats(c) + "<HR width=40%>" + "Уровень: " + itos(c.level) + " <BR>" +
           "Побед: " + itos(c.wins) + " <BR>" + "Поражений: " + itos(c.losses) + " <BR>" +
           "Ничьих: " + itos(c.draws) + " <BR>";
}

// Stat index i is on the panel: intellect from level 4, wisdom from level 7.
bool stat_shown(const player& c, size_t i) {
    if (i == stat::intellect) return c.level > 3;
    if (i == stat::wisdom) return c.level > 6;
    return true;
}

// The lines of "#riseChStats#", "#riseChWeap#" and "#riseChMagic#": one stat per line with a
// raise link while points are free.
std::string raise_lines(const player& c, size_t first, size_t last, bool linked,
                        std::string_view command) {
    std::string out;
    for (size_t i = first; i <= last; ++i) {
        if (!stat_shown(c, i)) continue;
        const KeyEntry& k = stat_keys[i];
        out += "&bull; " + displayed_label(k.label) + ": " + itos(c.props[stat_to_prop[i]]);
        if (linked) {
            // The raise command asks in the game's own box, with the label in the right case.
            out += " <A HREF=\"about:" + std::string(command) + "=" + std::string(k.key) +
                   ";\"><IMG SRC='#gpath#/up.gif' WIDTH=11 HEIGHT=11 ALT=\"увеличить\"></A>";
        }
        out += LB;
    }
    return out;
}

std::string rise_stats(const player& c, std::string_view command) {
    std::string out = raise_lines(c, stat::strength, stat::wisdom, c.free_stats != 0, command);
    out += LB;
    out += "<FONT COLOR=green>&nbsp;Возможных увеличений: " + itos(c.free_stats) +
           "<BR>&nbsp;Свободных умений: " + itos(c.free_skills) +
           "<BR>&nbsp;Свободных особенностей: " + itos(c.free_osob) + "<BR></FONT>";
    return out;
}

std::string property_label(std::string_view key) {
    int i = key_index(key, property_keys);
    // An effect's key and title come from the save file: text, never markup.
    return i < 0 ? escape_html(key) : std::string(property_keys[static_cast<size_t>(i)].label);
}

std::string effect_row(std::string_view colour, std::string_view key, std::string_view sign,
                       int value, std::string_view time, std::string_view title) {
    return "<TR bgcolor=" + std::string(colour) + "><TD style=\"padding-right:5\">&nbsp;&bull; " +
           property_label(key) + "<TD style=\"padding: 1,5,1,5\" align=right><FONT color=#A00000>" +
           std::string(sign) + itos(value) + "</FONT><TD style=\"padding: 1,5,1,5\" align=right>" +
           std::string(time) + "<TD style=\"padding: 1,5,1,5\" align=right>" + escape_html(title) +
           "</TD></TR>";
}

std::string effects_table(const World& w, const player& c) {
    if (c.sost.empty()) return {};
    constexpr std::string_view kGap = "<TD width=1 bgcolor=#E0E0E0></TD>";
    std::string out =
        "<TABLE cellpadding=0 cellspacing=0><TR bgcolor=#A5A5A5><TD><B>Характеристика</B></TD>" +
        std::string(kGap) + "<TD><B>Мф.</B></TD>" + std::string(kGap) + "<TD><B>Время</B></TD>" +
        std::string(kGap) + "<TD><B>Комментарий</B></TD></TR>";
    for (size_t e = 0; e < c.sost.size(); ++e) {
        const sostayanie& s = c.sost[e];
        std::string_view colour = e % 2 == 0 ? "#C7C7C7" : "#D5D5D5";
        std::string_view sign = s.value1 > 0 ? "+" : "";
        // The end time and the clock are both taken as 16-bit numbers.
        auto left = static_cast<uint16_t>(static_cast<uint16_t>(s.duration) -
                                          static_cast<uint16_t>(w.play_time));
        std::string time = duration_text(left);
        out += effect_row(colour, s.key1, sign, s.value1, time, s.title);
        const std::array<std::pair<const std::string*, int16_t>, 4> more = {{
            {&s.key2, s.value2},
            {&s.key3, s.value3},
            {&s.key4, s.value4},
            {&s.key5, s.value5},
        }};
        for (const auto& [key, value] : more)
            if (value > 0) out += effect_row(colour, *key, sign, value, time, s.title);
    }
    out += "</TABLE>";
    return out;
}

std::string osob_text(const World& w, const player& c) {
    std::string value = itos(get_osob(w, c.osob, "zapas"));
    constexpr std::string_view kNote = "<br> <small>Больше места в рюкзаке на 10 единиц</small>";
    std::string out;
    if (c.free_osob != 0)
        out = "<br>&bull;  <A HREF=\"about:riseosob=zapas;\" ><b>Запасливый</b>:</A> " + value;
    else
        out = "<br>&bull; <b>Запасливый</b>: " + value;
    out += kNote;
    out += LB;
    return out;
}

// Clan names of the badges' tooltips, clans 1 to 20.
constexpr std::array<std::string_view, 20> kClanNames = {
    "Стражи Рассвета",  "Ночные Волки",     "Чёрный Ворон",   "Лесное Братство", "Вольные Кузнецы",
    "Багровый Клинок",  "Тени Пустоши",     "Железный Кулак", "Сумрачный Орден", "Костяная Корона",
    "Пепельные Змеи",   "Речные Странники", "Кровавый Закат", "Могильщики",      "Дети Полуночи",
    "Хранители Тракта", "Серый Туман",      "Огненный Шторм", "Каменные Демоны", "Лунные Псы",
};

std::string strip_image(std::string_view name, std::string_view attributes = {}) {
    std::string out = "<img src=\"#gpath#/" + std::string(name) + ".gif\"";
    if (!attributes.empty()) out += " " + std::string(attributes);
    return out + ">";
}

// `count` copies of a picture, the copy numbered `odd` (1-based) with its own size.
std::string strip_run(std::string_view name, int count, int odd, std::string_view attributes) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += strip_image(name, i == odd ? attributes : "");
    return out;
}

std::string city_header(double city) {
    const bool capital = city == 1;
    if (city != 0 && !capital) return {};
    const std::string_view family = capital ? "capital" : "demons";
    auto own = [&](std::string_view piece) {
        return strip_image(std::string(family) + "_top_" + std::string(piece));
    };
    std::string out = "<table class=\"verh\" cellspacing=0 cellpadding=0 border=0><tr><td>";
    out += own("01");
    out += capital ? strip_run("sand_top_03", 10, 10, "height=32 width=26")
                   : strip_run("sand_top_03", 10, 8, "height=32 width=28");
    out += "<br>" + strip_image("sand_top_05") + own("06");
    out += "<br>" + own("09") + own("10") + own("11");
    out += capital ? strip_run("devils_top_14", 7, 2, "height=17 width=67")
                   : strip_run("devils_top_14", 7, 7, "height=17 width=80");
    out += "<br>" + strip_image("sand_top_17") + own("18");
    out += "</td></tr></table>";
    return out;
}

std::string money(const World& w, double v) {
    return format_general(v, w.decimal_separator);
}

std::string strong_text(const player& c) {
    return "<b>" + shown_name(c.name) + "</b><br>" + stat_lines(c);
}

std::string exact_number(double v) {
    if (!std::isfinite(v)) return "0";
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

// "#hpregen#": the arguments of the page script that brings the health bar back as the engine
// does: the exact current health, the maximum, and the divisors of the regenerations running.
std::string regen_arguments(const World& w, const player& u) {
    std::string divisors;
    for (double divisor : running_regen_divisors(w)) {
        if (!divisors.empty()) divisors += ",";
        divisors += exact_number(divisor);
    }
    return exact_number(u.hp) + ", " + itos(u.props[prop::health]) + ", [" + divisors + "]";
}

}  // namespace

std::string_view clan_name(int clan) {
    if (clan >= 1 && clan <= 20) return kClanNames[static_cast<size_t>(clan - 1)];
    if (clan == 21) return "Белое Братство";
    if (clan == 22) return "Хаос";
    return {};
}

std::string clan_badge(uint16_t clan) {
    if (clan >= 1 && clan <= 20) {
        const bool neutral = clan == 1 || clan == 4 || clan == 5 || clan == 12 || clan == 16;
        std::string_view image = neutral ? "align2.gif" : "align3.gif";
        std::string_view text = neutral ? "Нейтральная склонность" : "Темная склонность";
        return "<img src=\"#gpath#/" + std::string(image) + "\" alt=\"" + std::string(text) +
               "\"><img src=\"#gpath#/clan" + itos(clan) + ".gif\" alt=\"Клан " +
               std::string(kClanNames[clan - 1u]) + "\">";
    }
    if (clan == 21) return "<img src=\"#gpath#/align5.1.gif\" alt=\"Белое Братство\">";
    if (clan == 22) return "<img src=\"#gpath#/align4.gif\" alt=\"Хаос\">";
    return {};
}

std::optional<size_t> parse_slot_number(std::string_view digits) {
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    size_t n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + static_cast<size_t>(ch - '0');
    }
    if (n >= kCharacterCount) return std::nullopt;
    return n;
}

std::string shown_name(std::string_view name) {
    // Names also stand inside script strings of the page (the portrait's hint), where an
    // entity would be decoded before the script runs: a quote or backslash gets a harmless form.
    return escape_html(name, {{'\'', "\u2019"}, {'\\', "&#92;"}});
}

std::string stat_lines(const player& c) {
    std::string out = four_stats(c);
    if (c.level > 3) out += "Интеллект: " + itos(prop_of(c, prop::intellect)) + " <BR>";
    if (c.level > 6) out += "Мудрость: " + itos(prop_of(c, prop::wisdom)) + " <BR>";
    return out;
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
        if (c.city == 0)
            out += "<a href=\"about:riseParams\">+ Способности</a> ";
        else if (c.city == 1)
            out += "<a href=\"about:riseParamscap\">+ Способности</a> ";
    }
    // Past the last row the next threshold is that of the last row.
    const ExpRow& next = w.exp_table[std::min<size_t>(c.up, w.exp_table.size() - 1)];
    out +=
        "<HR width=70%>Опыт: " + itos(c.exp) + " (" + itos(next.threshold) + ")" + std::string(LB);
    out += "Уровень: " + itos(c.level) + std::string(LB);
    out += "Побед: " + itos(c.wins) + std::string(LB);
    out += "Поражений: " + itos(c.losses) + std::string(LB);
    out += "Ничьих: " + itos(c.draws) + std::string(LB);
    out += "Деньги: <b>" + money(w, c.credits) + "</b> кр." + std::string(LB);
    out += "Еврокр: <b>" + money(w, c.euro_credits) + "</b> екр." + std::string(LB);
    out += "<HR width=70%><small>удар: " + itos(prop_of(c, prop::min_damage)) + "-" +
           itos(prop_of(c, prop::max_damage)) + "</small>" + std::string(LB);
    for (const auto& [label, p] : std::span(kModifierLines).first(7))
        out += "<small>" + std::string(label) + ": " + itos(prop_of(c, p)) + "</small>" +
               std::string(LB);
    return out;
}

void fill_character_panel(World& w, std::string& page) {
    // Nothing to fill on a page without a single "#".
    if (page.find('#') == std::string::npos) return;
    const player& u = w.user();
    // No value filled here brings a placeholder of the panel with it, so one look at the page
    // tells which passes can match.
    const PlaceholderWords present(page);
    auto numbered = [&](std::string_view word, auto value) {
        if (present.has(word)) fill_numbered(w, page, word, value);
    };
    numbered("param", param_text);
    numbered("shparam", stat_lines);
    numbered("pllev", [](const player& c) { return itos(c.level); });
    numbered("plname", [](const player& c) { return shown_name(c.name); });
    fill_block(page, present, "#riseChStats#", [&] { return rise_stats(u, "riseStat"); });
    fill_block(page, present, "#riseChStatscap#", [&] { return rise_stats(u, "riseStatcap"); });
    fill_block(page, present, "#strong#", [&] { return strong_text(u); });
    fill_block(page, present, "#riseChWeap#", [&] {
        return raise_lines(u, stat::dagger, stat::sword, u.free_skills != 0, "riseWeapSkill");
    });
    fill_block(page, present, "#riseChWeapcap#", [&] {
        return raise_lines(u, stat::dagger, stat::sword, u.free_skills != 0, "riseWeapSkillcap");
    });
    fill_block(page, present, "#sost#", [&] { return effects_table(w, u); });
    fill_block(page, present, "#riseChMagic#", [&] {
        return raise_lines(u, stat::earth, stat::dark, u.free_skills != 0, "riseMagic");
    });
    fill_block(page, present, "#riseChMagiccap#", [&] {
        return raise_lines(u, stat::earth, stat::dark, u.free_skills != 0, "riseMagiccap");
    });
    fill_block(page, present, "#osob#", [&] { return osob_text(w, u); });
    numbered("plnowhp", [](const player& c) { return itos(whole_part(c.hp)); });
    numbered("plnowmn", [](const player& c) { return itos(whole_part(c.mana)); });
    numbered("plallhp", [](const player& c) { return itos(c.props[prop::health]); });
    numbered("plallmn", [](const player& c) { return itos(c.props[prop::mana]); });
    fill_block(page, present, "#hpregen#", [&] { return regen_arguments(w, u); });
    fill_block(page, present, "#gparam#", [&] { return stats_block(w, u); });
    fill_block(page, present, "#clanchik#", [&] { return clan_badge(u.clan); });
    fill_block(page, present, "#verh#", [&] { return city_header(u.city); });
    if (present.has("sms")) replace_all(page, "#sms#", w.message_log);
    fill_block(page, present, "#gKr#", [&] { return money(w, u.credits); });
    fill_block(page, present, "#bkr#", [&] { return money(w, u.bank[1].balance_kr); });
    fill_block(page, present, "#bekr#", [&] { return money(w, u.bank[1].balance_ekr); });
    fill_block(page, present, "#geKr#", [&] { return money(w, u.euro_credits); });
    fill_block(page, present, "#weight#", [&] {
        return itos(u.props[prop::weight]) + "/" + itos(4 * int{u.props[prop::strength]});
    });
    if (present.has("itemsInInv"))
        replace_first(page, "#itemsInInv#", itos(u.inv_count > 0 ? u.inv_count - 1 : 0));
}

// --- the character information sheet ------------------------------------------------------

namespace {

// The character the battle page targets, or the user when there is none (or it is the user).
// Outside a battle the sheet is the user's own: the record keeps the last target after the end.
const player& info_subject(const World& w) {
    const player& u = w.user();
    const BattleSides& b = w.battle.sides;
    if (w.battle.running && w.battle.target_pos >= 0 && w.battle.target_pos < b.alive_count[1]) {
        size_t slot = b.alive[1][static_cast<size_t>(w.battle.target_pos)];
        if (slot < w.players.size() && w.players[slot].name != u.name) return w.players[slot];
    }
    return u;
}

// The stats and modifiers: the lines the sheet has always carried.
std::string sheet_stats(const player& c) {
    std::string line = "<b>" + shown_name(c.name) + "</b> <br>" + four_stats(c);
    if (c.level > 3) line += "Интеллект: " + itos(prop_of(c, prop::intellect)) + " <BR>";
    if (c.level > 6) line += "Мудрость: " + itos(prop_of(c, prop::wisdom)) + " ";
    line += "<hr><small>Уровень: " + itos(c.level) + "</small>";
    line += "<hr><small>удар: " + itos(prop_of(c, prop::min_damage)) + " - " +
            itos(prop_of(c, prop::max_damage)) + "</small>" + std::string(LB);
    for (const auto& [label, p] : kModifierLines)
        line += "<small>" + std::string(label) + ": " + itos(prop_of(c, p)) + "</small>" +
                std::string(LB);
    return line;
}

std::string clan_title(uint16_t clan) {
    if (clan >= 1 && clan <= 20) return "Клан " + std::string(clan_name(clan));
    if (clan == 21 || clan == 22) return std::string(clan_name(clan));
    return "Не состоит в клане";
}

// The worn items with their pictures, in the order of the slots.
std::string sheet_worn_items(const player& c) {
    std::string rows;
    bool odd = false;
    for (size_t s = 0; s < 14; ++s) {
        if (!worn_filled(c, s)) continue;
        const item& it = worn_item(c, s);
        rows += std::string("<tr bgcolor=") + (odd ? "#D5D5D5" : "#C7C7C7") +
                "><td align=center><img src=\"#gpath#/" + escape_html(it.shortname) +
                ".gif\" alt=\"\"></td><td><b>" + it.name +
                "</b><br><small>Долговечность: " + itos(it.wear) + "/" + itos(it.durability) +
                "</small></td></tr>";
        odd = !odd;
    }
    if (rows.empty()) rows = "<tr bgcolor=#C7C7C7><td colspan=2>Ничего не надето</td></tr>";
    return "<table class=\"items\" width=100% cellspacing=1 cellpadding=3>" + rows + "</table>";
}

// On the user's own sheet, the way to the list of battles. The sheet is a tab of its own, apart
// from the game's: the list is a section of the sheet, which the link shows in this very tab.
std::string history_link(bool shown) {
    if (!shown) return {};
    return "<br><a class=\"btn\" href=\"#boi\">Мои бои</a>";
}

// The sheet as a page of the game: the name, level and clan over the figure with the portrait
// and the worn items, the stats and modifiers beside it, and the list of worn items with the
// battle record, and after them the battle history when `history` holds it (hidden until its
// link is followed). It lies in "info/", so the game's pictures and styles are one folder up.
std::string info_sheet(World& w, const player& c, size_t slot, const std::string& history) {
    // The header leaves the body inside a centred table cell; the page closes it first, so that
    // the figure's markup is laid out as on the game's own pages.
    std::string body =
        "</td></tr></table><link rel=\"stylesheet\" type=\"text/css\" "
        "href=\"../styles/game.css\">"
        "<script type=\"text/javascript\" src=\"../styles/game.js\"></script>"
        "<div class=\"sheet\"><div class=\"place\"><h1>Анкета персонажа</h1><span "
        "class=\"city\">" +
        std::string(c.city == 1 ? "CapitalCity" : "DedodaZoze") +
        "</span></div>\r\n<div class=\"frame\"><div class=\"figcol\"><div class=\"who\"><b>" +
        shown_name(c.name) + "</b> [" + itos(c.level) + "] " + clan_badge(c.clan) +
        "</div><div class=\"figure\">#equip=" + itos(static_cast<long long>(slot)) +
        "#</div></div>\r\n<div class=\"gparam\">" + sheet_stats(c) +
        "</div>\r\n<div class=\"center\"><div class=\"section\">Снаряжение</div>" +
        sheet_worn_items(c) + "<div class=\"section\">Бои</div><div class=\"about\">Побед: <b>" +
        itos(c.wins) + "</b>, поражений: <b>" + itos(c.losses) + "</b>, ничьих: <b>" +
        itos(c.draws) + "</b>.<br>Опыт: " + itos(c.exp) + history_link(!history.empty()) +
        "</div><div class=\"section\">Клан</div><div class=\"about\">" + clan_title(c.clan) +
        "</div></div></div>";
    equipment_block(w, body, BlockMode::plain);
    // The user's own figure leaves the portrait to the page (other characters get theirs).
    replace_first(body, "#obraz#", portrait_snippet(c.obraz));
    replace_all(body, "#strong#", strong_text(c));
    replace_all(body, "#gpath#", "../ItImages");
    // The history goes in as it is: names it holds are never read as placeholders.
    if (!history.empty()) body += "\r\n<div class=\"sheetboi\" id=\"boi\">" + history + "</div>";
    return std::string(kPageHeader) + "\r\n" + body + "</div>";
}

}  // namespace

void character_sheet(World& w, Command& c, SheetHistory own_history) {
    const player& who = info_subject(w);
    // The sheet opens in a tab of its own; the pane goes back to the battle, or outside a
    // battle to the inventory page that offers the sheet.
    if (w.battle.running)
        c.redirect_to("about:fiz");
    else
        c.redirect_to(w.user().city == 1 ? "about:inventcap" : "about:invent=1;");
    if (stored_name_problem(who.name)) {
        w.platform.message(
            "Имя \"" + who.name + "\" не годится для имени файла: анкета не записана.",
            BoxKind::warning, "Ристград");
        return;
    }
    const std::filesystem::path folder = path_from_utf8(game_file_path(w, "info"));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = who.name + ".html";
    const auto slot = static_cast<size_t>(&who - w.players.data());
    const std::string history = slot == kUserSlot && own_history ? own_history(w) : std::string();
    if (!write_file_bytes(utf8_of(folder / path_from_utf8(file)),
                          utf8_to_cp1251(info_sheet(w, who, slot, history))))
        throw CommandError("не удалось записать файл \"info/" + file + "\"");
    w.platform.open_document("info/" + file);
}

std::string portrait_snippet(int obraz) {
    if (obraz < 0 || obraz > 12) return {};
    return "<div style=\"position:absolute; filter:progid:DXImageTransform.Microsoft.Alpha( "
           "Opacity=100, Style=0);\"> <td align=\"center\" valign=\"top\"><img "
           "src=\"#gpath#/o" +
           itos(obraz) +
           ".gif\"  width=\"120\" height=\"220\"  onmouseout=\"hideshow();\" "
           "onmousemove=\"fastshow2('<strong></strong>#strong#');\" /></td></div>";
}

void fill_placeholders(World& w, std::string& page) {
    fill_character_panel(w, page);
    fill_common_placeholders(w, page);
}

}  // namespace rg
