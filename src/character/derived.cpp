// recompute: a character's props rebuilt from scratch. Steps 1 to 9 repeat until no worn or
// spell slot fails its requirements (each failure empties one slot, so at most 27 rounds);
// steps 10 to 15 then turn the totals into modifiers, health, mana, bare-hand damage and zones.
#include "character/derived.h"

#include <array>

#include "character/inventory.h"
#include "items/keys.h"
#include "world/world.h"

namespace rg {
namespace {

// Step 1: worn-out items go; the item that fills a hole is checked in its turn.
void remove_worn_out(World& w, player& c) {
    size_t i = 1;
    while (i < c.inv_count && i < c.invent.size()) {
        const item& it = c.invent[i];
        if (it.wear >= it.durability)
            remove_item(w, c, i);
        else
            ++i;
    }
}

// Steps 2 to 4: the character's own points.
void start_from_stats(player& c) {
    c.props.fill(0);
    for (size_t k = 0; k < kStatCount; ++k) c.props[stat_to_prop[k]] = c.stats[k];
    c.props[prop::zapas] = c.osob[osob::zapas];
}

// Step 5: every figure of the items in worn slots 0 to 13.
void add_worn_items(player& c) {
    for (size_t s = 0; s <= 13; ++s) {
        if (!worn_filled(c, s)) continue;
        const Props& p = worn_item(c, s).props;
        for (size_t i = 0; i < kPropCount; ++i) add_wrap(c.props[i], p[i]);
    }
}

void add_effect_value(const World& w, player& c, const std::string& key, int16_t value) {
    if (!key.empty()) add_prop(w, c.props, key, value);
}

// Step 6: active effects add their values (beyond the first only positive ones); expired
// effects go, the last entry taking the place of the removed one.
void apply_effects(World& w, player& c) {
    const bool frozen = w.user().effects_frozen;
    size_t i = 0;
    while (i < c.sost.size()) {
        // A copy: the box of an unknown key (a damaged save) lets other commands run before
        // it returns, and they may rebuild or replace this very list.
        const sostayanie e = c.sost[i];
        if (frozen || int64_t{e.duration} > int64_t{w.play_time}) {
            add_effect_value(w, c, e.key1, e.value1);
            if (e.value2 > 0) add_effect_value(w, c, e.key2, e.value2);
            if (e.value3 > 0) add_effect_value(w, c, e.key3, e.value3);
            if (e.value4 > 0) add_effect_value(w, c, e.key4, e.value4);
            if (e.value5 > 0) add_effect_value(w, c, e.key5, e.value5);
            ++i;
        } else {
            if (i + 1 != c.sost.size()) c.sost[i] = std::move(c.sost.back());
            c.sost.pop_back();
        }
    }
}

// Step 7: everything the character owns weighs, worn or carried.
void total_weight(player& c) {
    int16_t weight = 0;
    for (size_t i = 1; i < c.inv_count && i < c.invent.size(); ++i)
        add_wrap(weight, c.invent[i].props[prop::weight]);
    c.props[prop::weight] = weight;
}

bool requirements_fail(const player& c, const item& it) {
    if (it.n_level > c.level) return true;
    for (size_t k = 0; k < kStatCount; ++k)
        if (it.reqs[k] != 0 && it.reqs[k] > c.props[stat_to_prop[k]]) return true;
    return false;
}

// Steps 8 and 9: empties the first worn slot (0 to 14), else the first spell slot, whose item
// the character no longer meets. Returns whether a slot was emptied.
bool take_off_first_failing(player& c) {
    for (size_t s = 0; s < kWornSlots; ++s) {
        if (worn_filled(c, s) && requirements_fail(c, worn_item(c, s))) {
            c.equip[s] = 0;
            return true;
        }
    }
    for (size_t k = 0; k < kSpellSlots; ++k) {
        if (spell_filled(c, k) && requirements_fail(c, spell_item(c, k))) {
            c.magic_slots[k] = 0;
            return true;
        }
    }
    return false;
}

struct Threshold {
    prop::Index total;
    int16_t at;
    std::array<std::pair<prop::Index, int16_t>, 3> adds;
};

// Step 11: high stats give modifiers; the rows of 50 and 100 add up.
constexpr std::array<Threshold, 12> kThresholds = {{
    {prop::strength, 50, {{{prop::mf_damage, 10}}}},
    {prop::dexterity, 50, {{{prop::mf_anticrit, 15}, {prop::mf_counter, 5}, {prop::mf_dodge, 35}}}},
    {prop::intuition,
     50,
     {{{prop::mf_crit, 35}, {prop::mf_antidodge, 15}, {prop::mf_crit_power, 10}}}},
    {prop::vinos, 50, {{{prop::d_damage, 10}}}},
    {prop::intellect, 50, {{{prop::mf_magic, 5}}}},
    {prop::wisdom, 50, {{{prop::mf_magic, 20}}}},
    {prop::strength, 100, {{{prop::mf_damage, 15}}}},
    {prop::dexterity,
     100,
     {{{prop::mf_anticrit, 30}, {prop::mf_counter, 10}, {prop::mf_dodge, 70}}}},
    {prop::intuition,
     100,
     {{{prop::mf_crit, 70}, {prop::mf_antidodge, 30}, {prop::mf_crit_power, 15}}}},
    {prop::vinos, 100, {{{prop::d_damage, 15}}}},
    {prop::intellect, 100, {{{prop::mf_magic, 10}}}},
    {prop::wisdom, 100, {{{prop::mf_magic, 25}}}},
}};

void apply_thresholds(player& c) {
    for (const Threshold& t : kThresholds) {
        if (c.props[t.total] < t.at) continue;
        for (const auto& [p, v] : t.adds)
            if (v != 0) add_wrap(c.props[p], v);
    }
}

// Steps 12 and 13: vinos and wisdom give health and mana; current values never exceed them.
void health_and_mana(player& c) {
    add_wrap(c.props[prop::health], int{c.props[prop::vinos]} * 6);
    add_wrap(c.props[prop::mana], int{c.props[prop::wisdom]} * 10);
    if (c.hp > c.props[prop::health]) c.hp = c.props[prop::health];
    if (c.mana > c.props[prop::mana]) c.mana = c.props[prop::mana];
}

// Step 14: without a weapon in either hand the fists strike (a shield is no weapon).
void bare_hands(player& c) {
    if (worn_filled(c, kSlotWeapon) || worn_item(c, kSlotShield).slot == kSlotWeapon) return;
    Props& p = c.props;
    add_wrap(p[prop::max_damage], p[prop::strength] + 3);
    add_wrap(p[prop::min_damage], p[prop::strength] / 2 + 2);
    add_wrap(p[prop::mf_crit], p[prop::intuition] / 2);
    add_wrap(p[prop::mf_dodge], p[prop::dexterity] / 2);
    add_wrap(p[prop::mf_counter], p[prop::dexterity] / 4);
}

// Step 15: at least one attack zone; two block zones bare, one more than the items give.
void zones(player& c) {
    if (c.props[prop::b_attacks] == 0) c.props[prop::b_attacks] = 1;
    if (c.props[prop::b_blocks] == 0)
        c.props[prop::b_blocks] = 2;
    else
        add_wrap(c.props[prop::b_blocks], 1);
}

}  // namespace

bool meets_item_requirements(const player& c, const item& it) {
    return !requirements_fail(c, it);
}

void recompute(World& w, player& c) {
    do {
        remove_worn_out(w, c);
        start_from_stats(c);
        add_worn_items(c);
        apply_effects(w, c);
        total_weight(c);
    } while (take_off_first_failing(c));
    // Step 10.
    if (w.user().level == 21) w.user().name = "Мироздатель";
    apply_thresholds(c);
    health_and_mana(c);
    bare_hands(c);
    zones(c);
}

}  // namespace rg
