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
    fill_placeholders(w, c.page);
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
    if (g == Group::stats) w.st = c.name;
    player& u = w.user();
    const BoxResume before(w);
    // A point is spent only on the character the player was asked about, as it was then.
    if (raise_confirmed(w, g, c.arg(0)) && !before.changed_and_said(w, "Очко не потрачено.") &&
        spend_point(w, u, g, c.arg(0)))
        recompute(w, u);
    const char* tab = g == Group::magic ? "L2" : g == Group::osob ? "L3" : "L1";
    // The special-ability link is the same in both cities; the page follows the city.
    const bool capital = c.capital() || (g == Group::osob && u.city == 1);
    show_raising_page(w, c, capital ? kCapital : kDedodaZoze, tab);
}

}  // namespace

void raising_page(World& w, Command& c) {
    w.st = c.name;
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

}  // namespace rg
