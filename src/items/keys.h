// The three key tables that name every number of items and characters (75 properties, 19
// stats, one special ability), their Russian labels, and the by-key accessors. Arithmetic on
// the arrays wraps in 16 bits. An unknown key is a data or programming error: the accessor
// shows "Ключ <key> не найден!" and changes nothing.
//
// Hot code indexes the arrays with the constants of `prop::` and `stat::` instead of looking
// keys up by text; the constants are checked against the tables at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "world/item.h"

namespace rg {

struct World;

struct KeyEntry {
    std::string_view key;
    std::string_view label;  // empty for keys never shown to the player
};
using KeyTable = std::span<const KeyEntry>;

// Property indices, in the order of `props` of every item and character.
namespace prop {
enum Index : uint8_t {
    min_damage,
    max_damage,
    cost,
    weight,
    strength,
    dexterity,
    intuition,
    vinos,
    intellect,
    wisdom,
    health,
    mana,
    earth,
    water,
    air,
    fire,
    light,
    gray,
    dark,
    dagger,
    club,
    axe,
    wand,
    sword,
    d_head,
    d_chest,
    d_waist,
    d_legs,
    d_damage,
    d_dagger,
    d_axe,
    d_club,
    d_sword,
    d_magic,
    d_earth,
    d_water,
    d_air,
    d_fire,
    d_light,
    d_gray,
    d_dark,
    mf_crit,
    mf_anticrit,
    mf_dodge,
    mf_antidodge,
    mf_through_armor,
    mf_parry,
    mf_crit_power,
    mf_counter,
    mf_shield,
    mf_dagger,
    mf_axe,
    mf_club,
    mf_sword,
    mf_damage,
    mf_magic,
    mf_earth,
    mf_water,
    mf_air,
    mf_fire,
    b_health_regen,
    b_mana_regen,
    b_blocks,
    b_attacks,
    magic_hit_water,
    magic_hit_long_water,
    magic_hit_fire,
    magic_hit_long_fire,
    magic_hit_air,
    magic_hit_earth,
    zapas,
    stil,
    d_stil,
    mf_stil,
    magic_hit_stil,
    count
};
}  // namespace prop

// Stat indices, in the order of `stats` of a character and `reqs` of an item.
namespace stat {
enum Index : uint8_t {
    strength,
    dexterity,
    intuition,
    vinos,
    intellect,
    wisdom,
    mana,
    earth,
    water,
    air,
    fire,
    light,
    gray,
    dark,
    dagger,
    club,
    axe,
    wand,
    sword,
    count
};
}  // namespace stat

namespace osob {
enum Index : uint8_t { zapas, count };
}  // namespace osob

// clang-format off
inline constexpr std::array<KeyEntry, kPropCount> property_keys = {{
    {"min_damage", "минимальный урон"},
    {"max_damage", "максимальный урон"},
    {"cost", "цена"},
    {"weight", "вес"},
    {"strength", "сила"},
    {"dexterity", "ловкость"},
    {"intuition", "интуиция"},
    {"vinos", "выносливость"},
    {"intellect", "интеллект"},
    {"wisdom", "мудрость"},
    {"health", "Уровень жизни (HP)"},
    {"mana", "мана"},
    {"earth", "Мастерство владения стихией Земли"},
    {"water", "Мастерство владения стихией Воды"},
    {"air", "Мастерство владения стихией Воздуха"},
    {"fire", "Мастерство владения стихией Огня"},
    {"light", "Мастерство владения магией Света"},
    {"gray", "Мастерство владения серой магией"},
    {"dark", "Мастерство владения магией Тьмы"},
    {"dagger", "Мастерство владения ножами, кастетами"},
    {"club", "Мастерство владения дубинами, булавами"},
    {"axe", "Мастерство владения топорами, секирами"},
    {"wand", "Мастерство владения магическими посохами"},
    {"sword", "Мастерство владения мечами"},
    {"d_head", "броня головы"},
    {"d_chest", "броня груди"},
    {"d_waist", "броня пояса"},
    {"d_legs", "броня ног"},
    {"d_damage", "защита от физ. урона (%)"},
    {"d_dagger", "защита от колющих ударов (%)"},
    {"d_axe", "защита от рубящих ударов (%)"},
    {"d_club", "защита от дробящих ударов (%)"},
    {"d_sword", "защита от режущих ударов (%)"},
    {"d_magic", "защита от магии (%)"},
    {"d_earth", "защита от магии земли (%)"},
    {"d_water", "защита от магии воды (%)"},
    {"d_air", "защита от магии воздуха (%)"},
    {"d_fire", "защита от магии огня (%)"},
    {"d_light", "защита от светлой магии (%)"},
    {"d_gray", "защита от серой магии (%)"},
    {"d_dark", "защита от темной магии (%)"},
    {"mf_crit", "мф. крит. удара (%)"},
    {"mf_anticrit", "мф. антикрит. удара (%)"},
    {"mf_dodge", "мф. уворота (%)"},
    {"mf_antidodge", "мф. антиуворота (%)"},
    {"mf_through_armor", "мф. игнорирования брони (%)"},
    {"mf_parry", "мф. парирования (%)"},
    {"mf_crit_power", "мф. силы крит. удара (%)"},
    {"mf_counter", "мф. контрудара (%)"},
    {"mf_shield", "мф. блокирования щитом (%)"},
    {"mf_dagger", "мф. силы колющих ударов (%)"},
    {"mf_axe", "мф. силы рубящих ударов (%)"},
    {"mf_club", "мф. силы дробящих ударов (%)"},
    {"mf_sword", "мф. силы режущих ударов (%)"},
    {"mf_damage", "мф. силы урона (%)"},
    {"mf_magic", "мф. силы магии (%)"},
    {"mf_earth", "мф. силы магии земли (%)"},
    {"mf_water", "мф. силы магии воды (%)"},
    {"mf_air", "мф. силы магии воздуха (%)"},
    {"mf_fire", "мф. силы магии огня (%)"},
    {"b_health_regen", "мф. восстановления НР (%)"},
    {"b_mana_regen", "мф. восстановления маны (%)"},
    {"b_blocks", ""},
    {"b_attacks", ""},
    {"magic_hit_water", ""},
    {"magic_hit_long_water", ""},
    {"magic_hit_fire", ""},
    {"magic_hit_long_fire", ""},
    {"magic_hit_air", ""},
    {"magic_hit_earth", ""},
    {"zapas", "Запасливый"},
    {"stil", ""},
    {"d_stil", ""},
    {"mf_stil", ""},
    {"magic_hit_stil", ""},
}};

inline constexpr std::array<KeyEntry, kStatCount> stat_keys = {{
    {"strength", "сила"},
    {"dexterity", "ловкость"},
    {"intuition", "интуиция"},
    {"vinos", "выносливость"},
    {"intellect", "интеллект"},
    {"wisdom", "мудрость"},
    {"mana", "мана"},
    {"earth", "Мастерство владения стихией Земли"},
    {"water", "Мастерство владения стихией Воды"},
    {"air", "Мастерство владения стихией Воздуха"},
    {"fire", "Мастерство владения стихией Огня"},
    {"light", "Мастерство владения магией Света"},
    {"gray", "Мастерство владения серой магией"},
    {"dark", "Мастерство владения магией Тьмы"},
    {"dagger", "Мастерство владения ножами, кастетами"},
    {"club", "Мастерство владения дубинами, булавами"},
    {"axe", "Мастерство владения топорами, секирами"},
    {"wand", "Мастерство владения магическими посохами"},
    {"sword", "Мастерство владения мечами"},
}};

inline constexpr std::array<KeyEntry, 1> osob_keys = {{
    {"zapas", "Запасливый"},
}};
// clang-format on

static_assert(property_keys.size() == 75 && prop::count == 75);
static_assert(stat_keys.size() == 19 && stat::count == 19);
static_assert(osob_keys.size() == 1 && osob::count == 1);

// Index of the first entry equal to key (exact, case-sensitive), or -1. No message.
constexpr int key_index(std::string_view key, KeyTable table) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].key == key) return static_cast<int>(i);
    return -1;
}

namespace detail {
constexpr std::array<uint8_t, kStatCount> make_stat_to_prop() {
    std::array<uint8_t, kStatCount> out{};
    for (size_t s = 0; s < kStatCount; ++s)
        out[s] = static_cast<uint8_t>(key_index(stat_keys[s].key, property_keys));
    return out;
}
}  // namespace detail

// Every stat key is also a property key: stat_to_prop[s] is the property index of stat s.
inline constexpr std::array<uint8_t, kStatCount> stat_to_prop = detail::make_stat_to_prop();

static_assert(key_index("min_damage", property_keys) == prop::min_damage);
static_assert(key_index("health", property_keys) == prop::health);
static_assert(key_index("b_attacks", property_keys) == prop::b_attacks);
static_assert(key_index("zapas", property_keys) == prop::zapas);
static_assert(key_index("magic_hit_stil", property_keys) == prop::magic_hit_stil);
static_assert(key_index("sword", stat_keys) == stat::sword);
static_assert(stat_to_prop[stat::strength] == prop::strength);
static_assert(stat_to_prop[stat::mana] == prop::mana);
static_assert(stat_to_prop[stat::earth] == prop::earth);
static_assert(stat_to_prop[stat::sword] == prop::sword);

// The low 16 bits of a value, as the arrays store it.
constexpr int16_t wrap16(int64_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(value) & 0xFFFFu));
}
// v += delta, wrapping in 16 bits.
constexpr void add_wrap(int16_t& v, int64_t delta) {
    v = wrap16(static_cast<int64_t>(v) + delta);
}

// By-key accessors. The World is only used for the message box of an unknown key.
int get_prop(const World& w, const Props& props, std::string_view key);
void set_prop(const World& w, Props& props, std::string_view key, int32_t value);
void add_prop(const World& w, Props& props, std::string_view key, int32_t delta);
int get_stat(const World& w, const Stats& stats, std::string_view key);
void set_stat(const World& w, Stats& stats, std::string_view key, int32_t value);
void add_stat(const World& w, Stats& stats, std::string_view key, int32_t delta);
int get_osob(const World& w, const std::array<int16_t, 1>& osob, std::string_view key);
void add_osob(const World& w, std::array<int16_t, 1>& osob, std::string_view key, int32_t delta);

// The message shown for an unknown key.
void report_unknown_key(const World& w, std::string_view key);

// True when every stat requirement of an item is met by the character's totals plus the item's
// own bonus (a ring giving 3 strength that needs 10 can be worn with 7). Level is not tested.
bool meets_requirements(const Props& character, const Props& item_props, const Stats& reqs);

}  // namespace rg
