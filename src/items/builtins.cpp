/*
 * Patches catalogue entries in place from three compile-time tables, matching each row to an entry
 * by its shortname. apply_builtin_items runs one pass per table, and each pass gets its target
 * through entry, which turns a failed lookup into nullptr so that the row is passed over. The
 * passes write separate parts of an item (props, effects and magic), so none depends on the result
 * of another. The shortnames must already be in the catalogue, so the item base has to be read
 * first; its property lines would also overwrite values set earlier.
 */
#include "items/builtins.h"

#include <array>
#include <string_view>

#include "items/catalogue.h"
#include "items/keys.h"
#include "world/world.h"

namespace rg {
namespace {

// One row sets one property. The key serves directly as the index into the item's props, so no key
// text is looked up.
struct PropOverride {
    std::string_view shortname;
    prop::Index key;
    int16_t value;
};

// Elemental hits that weapons and rings add to a blow.
constexpr auto kPropOverrides = std::to_array<PropOverride>({
    {"aring5", prop::b_attacks, 1},           {"ring91", prop::magic_hit_fire, 6},
    {"capring91", prop::magic_hit_fire, 6},   {"ring73", prop::magic_hit_water, 6},
    {"capring73", prop::magic_hit_water, 6},  {"ring66", prop::magic_hit_air, 6},
    {"capring66", prop::magic_hit_air, 6},    {"knife57", prop::magic_hit_stil, 7},
    {"naruchi66", prop::magic_hit_water, 10}, {"naruchi66cap", prop::magic_hit_water, 10},
    {"naruchi71", prop::magic_hit_air, 10},   {"naruchi71cap", prop::magic_hit_air, 10},
    {"naruchi72", prop::magic_hit_fire, 10},  {"naruchi72cap", prop::magic_hit_fire, 10},
    {"knife68", prop::magic_hit_fire, 12},    {"knife68cap", prop::magic_hit_fire, 12},
    {"knife70", prop::magic_hit_air, 12},     {"axe70", prop::magic_hit_water, 12},
    {"axe79", prop::magic_hit_fire, 12},      {"hammer68", prop::magic_hit_fire, 14},
    {"sword82", prop::magic_hit_fire, 14},    {"sword94", prop::magic_hit_water, 14},
    {"sword69", prop::magic_hit_water, 12},   {"knife11", prop::magic_hit_fire, 12},
    {"axe75", prop::magic_hit_fire, 12},      {"hammer62", prop::magic_hit_fire, 12},
});

struct KeyValue {
    std::string_view key;
    int16_t value;
};

// What one elixir gives. Pairs a row leaves out are value-initialised to an empty key and 0:
// pot_base_50_str fills one pair and leaves four empty, while pot_cureHP100_20 has no pairs and no
// duration, only heal 100.
struct Elixir {
    std::string_view shortname;
    std::array<KeyValue, 5> values;  // key1/value1 first; an empty key is unused
    int32_t duration;                // seconds of play time
    int16_t heal;
    std::string_view title;
};

// clang-format off
constexpr auto kElixirs = std::to_array<Elixir>({
    {"pot_base_50_str", {{{"strength", 10}}}, 360, 0, "зелье могущества"},
    {"pot_base_50_strcap", {{{"strength", 10}}}, 360, 0, "зелье могущества"},
    {"pot_base_50_dex", {{{"dexterity", 10}}}, 360, 0, "зелье cтремительности"},
    {"pot_base_50_dexcap", {{{"dexterity", 10}}}, 360, 0, "зелье cтремительности"},
    {"pot_base_0_ny_ele", {{{"dexterity", 5}, {"intuition", 5}, {"strength", 5}}}, 360, 0,
     "Игрушечный Монстр"},
    {"pot_base_0_ny_ele3", {{{"health", 50}}}, 120, 0, "Шоколадный Паладин"},
    {"pot_base_50_inst", {{{"intuition", 10}}}, 360, 0, "зелье Прозрения"},
    {"pot_base_50_instcap", {{{"intuition", 10}}}, 360, 0, "зелье Прозрения"},
    {"pot_base_50_fireproof", {{{"d_fire", 50}}}, 120, 0, "Эликсир Пламени"},
    {"pot_base_50_airproof", {{{"d_air", 50}}}, 120, 0, "Эликсир Ветра"},
    {"pot_base_50_waterproof", {{{"d_water", 50}}}, 120, 0, "Эликсир Морей"},
    {"pot_base_50_rezproof", {{{"d_sword", 10}}}, 360, 0, "Зелье Сверкающих Лезвий"},
    {"pot_base_50_rezproofcap", {{{"d_sword", 10}}}, 360, 0, "Зелье Сверкающих Лезвий"},
    {"pot_base_50_kolproof", {{{"d_dagger", 15}}}, 360, 0, "Зелье Пронзающих Игл"},
    {"pot_base_50_kolproofcap", {{{"d_dagger", 15}}}, 360, 0, "Зелье Пронзающих Игл"},
    {"pot_base_50_drobproof", {{{"d_club", 12}}}, 360, 0, "Зелье Тяжелых Молотов"},
    {"pot_base_50_drobproofcap", {{{"d_club", 12}}}, 360, 0, "Зелье Тяжелых Молотов"},
    {"pot_base_50_rubproof", {{{"d_axe", 14}}}, 360, 0, "Зелье Свистящих Секир"},
    {"pot_base_50_rubproofcap", {{{"d_axe", 14}}}, 360, 0, "Зелье Свистящих Секир"},
    {"pot_base_100_dexcap", {{{"dexterity", 10}, {"intuition", 3}}}, 180, 0,
     "Снадобье Искаженной Ловкости"},
    {"pot_base_100_allmag1cap", {{{"d_fire", 50}, {"d_air", 50}, {"d_water", 50}, {"d_earth", 50}}},
     180, 0, "Малое зелье Отрицания"},
    {"pot_base_100_master",
     {{{"min_damage", 25}, {"max_damage", 50}, {"mf_damage", 33}, {"mf_magic", 33}}}, 180, 0,
     "Снадобье Забытых Мастеров"},
    {"pot_cureHP100_20", {}, 0, 100, ""},
    {"pot_cureHP100_20cap", {}, 0, 100, ""},
    {"pot_cureHP600_50", {}, 0, 600, ""},
});
// clang-format on

struct SpellItem {
    std::string_view shortname;
    std::string_view spell;
    std::string_view spell_title;
    uint16_t charges_max;
    // The description words mode 0 as charges left, 1 as charges per battle and 2 as charges per
    // day. The table uses 0 and, for staff50 and staff51, 1.
    uint16_t charge_mode;
    uint16_t spell_value1;
    uint16_t spell_power;
    uint16_t chance;
    bool cast_with_hit;
    std::string_view spell_title2;  // staffs only: shown when the staff has `pos`
};

// clang-format off
constexpr auto kSpellItems = std::to_array<SpellItem>({
    {"cureHP100", "heal", "Исцеление", 1, 0, 4, 100, 60, false, ""},
    {"cureHP60", "heal", "Исцеление", 1, 0, 4, 60, 70, false, ""},
    {"cureHP60cap", "heal", "Исцеление", 1, 0, 4, 60, 70, false, ""},
    {"cureHP45", "heal", "Исцеление", 1, 0, 4, 45, 70, false, ""},
    {"cureHP45cap", "heal", "Исцеление", 1, 0, 4, 45, 70, false, ""},
    {"cureHP30", "heal", "Исцеление", 1, 0, 2, 30, 70, false, ""},
    {"cureHP30cap", "heal", "Исцеление", 1, 0, 2, 30, 70, false, ""},
    {"cureHP100cap", "heal", "Исцеление", 1, 0, 4, 100, 70, false, ""},
    {"cureHP120cap", "heal", "Исцеление", 5, 0, 20, 120, 70, false, ""},
    {"fireball30", "ogon", "Магия Стихий", 40, 0, 20, 3, 50, true, ""},
    {"fireball35", "ogon", "Магия Стихий", 40, 0, 20, 4, 50, true, ""},
    {"fireball48", "ogon", "Магия Стихий", 40, 0, 20, 5, 50, true, ""},
    {"fireball65", "ogon", "Магия Стихий", 40, 0, 20, 8, 50, true, ""},
    {"showstorm15", "voda", "Магия Стихий", 40, 0, 20, 3, 50, true, ""},
    {"showstorm20", "voda", "Магия Стихий", 40, 0, 20, 5, 50, true, ""},
    {"showstorm35", "voda", "Магия Стихий", 40, 0, 40, 6, 50, true, ""},
    {"showstorm40", "voda", "Магия Стихий", 40, 0, 60, 8, 50, true, ""},
    {"stonerain10", "zemlia", "Камнепад", 40, 0, 60, 9, 50, true, ""},
    {"lighting_bolt40", "vozduh", "Магия Стихий", 40, 0, 20, 4, 50, true, ""},
    {"lighting_bolt50", "vozduh", "Магия Стихий", 35, 0, 40, 5, 50, true, ""},
    {"lighting_bolt55", "vozduh", "Магия Стихий", 30, 0, 60, 6, 50, true, ""},
    {"lighting_bolt70", "moln", "Магия Стихий", 3, 0, 20, 4, 50, true, ""},
    {"mirror", "clon", "Порождение клона", 1, 0, 20, 0, 70, false, ""},
    {"mirrorcap", "clon", "Порождение клона", 1, 0, 20, 0, 70, false, ""},
    {"note", "noter", "Записки комментатора", 10, 0, 20, 0, 99, false, ""},
    {"staff201", "ogon", "Огненное Касание", 1000, 0, 20, 8, 99, true,
     "<img src=\"#gpath#/fireball30.gif\" alt=\"Огненное Касание\">"},
    {"staff202", "voda", "Ледяное Касание", 1000, 0, 20, 8, 99, true,
     "<img src=\"#gpath#/showstorm15.gif\" alt=\"Ледяное Касание\">"},
    {"staff203", "moln", "Разряды молний", 1000, 0, 20, 8, 99, true,
     "<img src=\"#gpath#/lighting_bolt70.gif\" alt=\"Разряды молний\">"},
    {"staff50", "heal", "Исцеление", 5, 1, 2, 60, 70, false,
     "<img src=\"#gpath#/cureHP60.gif\" alt=\"Восстановление энергии 60 HP\">"},
    {"staff51", "heal", "Исцеление", 1, 1, 2, 600, 70, false,
     "<img src=\"#gpath#/cureHP600.gif\" alt=\"Великое восстановление энергии\">"},
    {"sv37", "zatoch5", "Заточка", 1, 0, 20, 0, 100, false, ""},
    {"sv36", "zatoch10", "Заточка", 1, 0, 20, 0, 100, false, ""},
});
// clang-format on

// The catalogue entry of a row, or nullptr after the lookup has reported it.
item* entry(World& w, std::string_view shortname) {
    int i = find_item(w, shortname);
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. The pointer
    // leads into w.catalogue itself, so callers change the entry and not a copy; the passes here
    // never add or remove entries while holding it.
    return i < 0 ? nullptr : &w.catalogue[static_cast<size_t>(i)];
}

// Assigns rather than adds, so a value read from the item base is replaced: aring5 ends with
// b_attacks 1 whatever its itype line counted, and running the pass twice gives the same result.
void apply_prop_overrides(World& w) {
    for (const PropOverride& r : kPropOverrides)
        if (item* it = entry(w, r.shortname)) it->props[r.key] = r.value;
}

void apply_elixirs(World& w) {
    for (const Elixir& r : kElixirs) {
        item* it = entry(w, r.shortname);
        if (!it) continue;
        sostayanie e;
        e.duration = r.duration;
        e.heal = r.heal;
        e.title = r.title;
        // sostayanie keeps its pairs as numbered fields, not as an array, so these arrays of
        // pointers let the loop reach them by index. For pot_base_50_master, i = 1 writes
        // "max_damage" to key2 and 50 to value2. They point into this iteration's e, so they must
        // be filled before e is copied into the item.
        std::string* keys[] = {&e.key1, &e.key2, &e.key3, &e.key4, &e.key5};
        int16_t* values[] = {&e.value1, &e.value2, &e.value3, &e.value4, &e.value5};
        // Unused pairs are written too, as an empty key and 0, and the description skips them by
        // the empty key. The bound comes from r.values, so enlarging that array means enlarging
        // both pointer arrays.
        for (size_t i = 0; i < r.values.size(); ++i) {
            *keys[i] = r.values[i].key;
            *values[i] = r.values[i].value;
        }
        // Replaces the whole list, so the item has exactly one effect and a repeated run does not
        // stack another.
        it->effects = {e};
    }
}

// Sets the spell fields one by one instead of replacing the whole TMagic, so charges_used, spare
// and spell_flag2 keep what the entry had.
void apply_spell_items(World& w) {
    for (const SpellItem& r : kSpellItems) {
        item* it = entry(w, r.shortname);
        if (!it) continue;
        TMagic& m = it->magic;
        m.spell = r.spell;
        m.spell_title = r.spell_title;
        // An empty second title leaves the field untouched. The description shows spell_title2 in
        // place of spell_title when the item has pos set.
        if (!r.spell_title2.empty()) m.spell_title2 = r.spell_title2;
        m.charges_max = r.charges_max;
        m.charge_mode = r.charge_mode;
        m.spell_value1 = r.spell_value1;
        m.spell_power = r.spell_power;
        m.chance = r.chance;
        // The table can turn this flag on but not off: a row with false leaves the entry's value
        // alone.
        if (r.cast_with_hit) m.cast_with_hit = true;
    }
}

}  // namespace

void apply_builtin_items(World& w) {
    apply_prop_overrides(w);
    apply_elixirs(w);
    apply_spell_items(w);
}

}  // namespace rg
