// The raising page. A raise command spends one free point on the entry its link names; the
// key arrives in a URL, so it must name an entry of the group the command raises (a stat link
// cannot spend a stat point on a weapon skill).
#include "character/raising.h"

#include <array>
#include <string_view>

#include "base/text.h"
#include "character/box_resume.h"
#include "character/derived.h"
#include "character/equipment.h"
#include "character/panel.h"
#include "character/regeneration.h"
#include "items/keys.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view LB = "<br>\n\r";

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

// Stat index i is on the panel: intellect from level 4, wisdom from level 7.
bool stat_shown(const player& c, size_t i) {
    if (i == stat::intellect) return c.level > 3;
    if (i == stat::wisdom) return c.level > 6;
    return true;
}

enum class Group { stats, weapons, magic, osob };

struct Twin {
    const char* tmpl;
    const char* placeholder;
};
constexpr Twin kDedodaZoze{"riseParams.txt", "#setLevel#"};
constexpr Twin kCapital{"riseParamscap.txt", "#setLevelcap#"};

// The page shows the figure beside the lists, as the location pages do.
void show_raising_page(World& w, Command& c, const Twin& twin, const char* tab) {
    c.page = load_template(w, twin.tmpl);
    replace_all(c.page, twin.placeholder, std::string("setlevel (\"") + tab + "\")");
    fill_figure(w, c.page, BlockMode::plain);
    fill_placeholders(w, c.page, character_panel());
}

bool in_group(Group g, int stat_index) {
    switch (g) {
        case Group::stats:
            return stat_index >= stat::strength && stat_index <= stat::wisdom;
        case Group::weapons:
            return stat_index >= stat::dagger && stat_index <= stat::sword;
        case Group::magic:
            return stat_index >= stat::earth && stat_index <= stat::dark;
        case Group::osob:
            return false;
    }
    return false;
}

// Spends one point of the group's free points on the entry named by key; false when nothing
// changed.
bool spend_point(World& w, player& u, Group g, const std::string& key) {
    uint16_t& free = g == Group::stats  ? u.free_stats
                     : g == Group::osob ? u.free_osob
                                        : u.free_skills;
    if (g == Group::osob) {
        int i = key_index(key, osob_keys);
        if (i < 0) {
            report_unknown_key(w, key);
            return false;
        }
        if (free == 0) return false;
        add_wrap(u.osob[static_cast<size_t>(i)], 1);
        --free;
        return true;
    }
    int i = key_index(key, stat_keys);
    if (i < 0) {
        report_unknown_key(w, key);
        return false;
    }
    if (free == 0 || !in_group(g, i)) return false;
    add_wrap(u.stats[static_cast<size_t>(i)], 1);
    --free;
    return true;
}

// Each stat label in the accusative case, as the question "увеличить ... ?" needs it, in the
// order of the stat keys.
constexpr std::array<std::string_view, kStatCount> kAccusativeLabels = {
    "силу",
    "ловкость",
    "интуицию",
    "выносливость",
    "интеллект",
    "мудрость",
    "ману",
    "мастерство владения стихией Земли",
    "мастерство владения стихией Воды",
    "мастерство владения стихией Воздуха",
    "мастерство владения стихией Огня",
    "мастерство владения магией Света",
    "мастерство владения серой магией",
    "мастерство владения магией Тьмы",
    "мастерство владения ножами, кастетами",
    "мастерство владения дубинами, булавами",
    "мастерство владения топорами, секирами",
    "мастерство владения магическими посохами",
    "мастерство владения мечами",
};

// A stat or skill point is spent only when the player says yes in the game's own box. Nothing
// is asked when the point could not be spent anyway (spend_point then says why, or nothing).
bool raise_confirmed(World& w, Group g, const std::string& key) {
    if (g == Group::osob) return true;
    const player& u = w.user();
    const int i = key_index(key, stat_keys);
    if (i < 0 || !in_group(g, i) || (g == Group::stats ? u.free_stats : u.free_skills) == 0)
        return true;
    return w.platform.ask_yes_no("Ристград",
                                 "Вы действительно хотите увеличить " +
                                     std::string(kAccusativeLabels[static_cast<size_t>(i)]) + " ?");
}

void rise(World& w, Command& c, Group g) {
    if (g == Group::stats) w.place = {Page::raising, c.city};
    player& u = w.user();
    const BoxResume before(w);
    // A point is spent only on the character the player was asked about, as it was then.
    if (raise_confirmed(w, g, c.arg(0)) && !before.changed_and_said(w, "Очко не потрачено.") &&
        spend_point(w, u, g, c.arg(0)))
        recompute(w, u);
    const char* tab = g == Group::magic ? "L2" : g == Group::osob ? "L3" : "L1";
    // The special-ability link is the same in both cities; the page follows the city.
    const bool capital = c.capital() || (g == Group::osob && u.city == City::capital);
    show_raising_page(w, c, capital ? kCapital : kDedodaZoze, tab);
}

}  // namespace

void raising_page(World& w, Command& c) {
    w.place = {Page::raising, c.city};
    set_regen(w, Regen::normal);
    show_raising_page(w, c, c.capital() ? kCapital : kDedodaZoze, "L1");
}
void raise_stat(World& w, Command& c) {
    rise(w, c, Group::stats);
}
void raise_weapon_skill(World& w, Command& c) {
    rise(w, c, Group::weapons);
}
void raise_magic(World& w, Command& c) {
    rise(w, c, Group::magic);
}
void raise_ability(World& w, Command& c) {
    rise(w, c, Group::osob);
}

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

}  // namespace rg
