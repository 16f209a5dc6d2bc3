/*
 * Keeps a character's items in one array, while worn slots and spell slots hold plain indexes into
 * it, 0 meaning an empty slot. An index is a position, so whatever moves an entry (removal,
 * sorting) must also rewrite the slots, and for the user the sell table, where entry i has row i -
 * 1. Lookups check the index first and fall back to an empty item, so stale indexes from a save
 * stay harmless to read. Adding and removing first require inv_count to equal the vector's size;
 * sorting and listing work on the smaller of the two.
 */
#include "character/inventory.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "base/text.h"
#include "character/trade_rows.h"
#include "pages/command.h"
#include "world/world.h"

namespace rg {
namespace {

// Built once on first use and kept for the program's life, so inventory_entry can return a
// reference to it.
const item& the_empty_item() {
    static const item empty = empty_item();
    return empty;
}

// Every slot reference to `from` now refers to `to`.
void move_references(player& c, uint16_t from, uint16_t to) {
    for (uint16_t& e : c.equip)
        if (e == from) e = to;
    for (uint16_t& m : c.magic_slots)
        if (m == from) m = to;
}

void swap_references(player& c, uint16_t a, uint16_t b) {
    auto swap_one = [a, b](uint16_t& v) {
        // The else matters: a slot just changed from a to b must not be changed back by the second
        // test.
        if (v == a)
            v = b;
        else if (v == b)
            v = a;
    };
    for (uint16_t& e : c.equip) swap_one(e);
    for (uint16_t& m : c.magic_slots) swap_one(m);
}

void swap_sell_rows(World& w, size_t r1, size_t r2) {
    auto& t = w.trade.sell_table;
    // The table may be shorter than the inventory; a pair with a row outside it is left alone.
    if (r1 < t.size() && r2 < t.size()) std::swap(t[r1], t[r2]);
}

}  // namespace

bool is_owned_index(const player& c, size_t index) {
    return index >= 1 && index < c.inv_count && index < c.invent.size();
}

const item& inventory_entry(const player& c, size_t index) {
    if (index < c.inv_count && index < c.invent.size()) return c.invent[index];
    return the_empty_item();
}

item* owned_item(player& c, size_t index) {
    return is_owned_index(c, index) ? &c.invent[index] : nullptr;
}

bool worn_filled(const player& c, size_t s) {
    return s < c.equip.size() && c.equip[s] != 0 && is_owned_index(c, c.equip[s]);
}
bool spell_filled(const player& c, size_t k) {
    return k < c.magic_slots.size() && c.magic_slots[k] != 0 && is_owned_index(c, c.magic_slots[k]);
}

const item& worn_item(const player& c, size_t s) {
    // Entry 0 stands in for an empty slot; with an empty vector inventory_entry falls back to the
    // static empty item.
    return worn_filled(c, s) ? c.invent[c.equip[s]] : inventory_entry(c, 0);
}
const item& spell_item(const player& c, size_t k) {
    return spell_filled(c, k) ? c.invent[c.magic_slots[k]] : inventory_entry(c, 0);
}

int worn_slot_of(const player& c, size_t index) {
    for (int s = 13; s >= 0; --s)
        if (c.equip[static_cast<size_t>(s)] == index) return s;
    return -1;
}

int spell_slot_of(const player& c, size_t index) {
    for (int k = static_cast<int>(kSpellSlots) - 1; k >= 0; --k)
        if (c.magic_slots[static_cast<size_t>(k)] == index) return k;
    return -1;
}

void remove_item(World& w, player& c, size_t a) {
    if (!is_owned_index(c, a)) return;
    if (!inventory_in_step(c)) {
        assert(!"inventory out of step with inv_count");
        return;
    }
    // The array stays dense by moving the last entry into the hole. With inv_count 6 and a = 2,
    // last is 5: slots holding 2 become 0, slots holding 5 become 2, sell row 4 moves to row 1 and
    // the table is cut to 4 rows.
    const size_t last = c.inv_count - 1u;
    // Every reference to the removed item goes, not only the first one found: a save file may
    // hold the same index twice, and a stale reference would later name the item moved here.
    move_references(c, static_cast<uint16_t>(a), 0);
    // Must follow the clearing above: in the other order the last item's slots would first become
    // a and then be emptied with it. When a is the last entry, nothing is left to rename here.
    move_references(c, static_cast<uint16_t>(last), static_cast<uint16_t>(a));
    if (&c == &w.user()) {
        swap_sell_rows(w, a - 1, last - 1);
        if (w.trade.sell_table.size() > last - 1) w.trade.sell_table.resize(last - 1);
    }
    // Skipped when a is the last entry, which would otherwise be moved onto itself.
    if (a != last) c.invent[a] = std::move(c.invent[last]);
    c.invent.resize(last);
    c.inv_count = static_cast<uint16_t>(last);
}

void sort_inventory(World& w, std::string_view key) {
    const bool by_cost = key == "cost", by_name = key == "name", by_type = key == "type";
    if (!by_cost && !by_name && !by_type) return;
    player& c = w.user();
    const size_t count = std::min<size_t>(c.inv_count, c.invent.size());
    // Names are compared as Windows-1251 bytes; convert each once, not once per comparison.
    std::vector<std::string> names(by_name ? count : 0);
    for (size_t i = 1; i < names.size(); ++i) names[i] = utf8_to_cp1251(c.invent[i].name);
    // The comparisons are strict, so equal neighbours are never swapped; that keeps the sort
    // stable and lets the loop end.
    auto out_of_order = [&](size_t i) {
        if (by_cost) return c.invent[i].cost < c.invent[i + 1].cost;
        if (by_name) return names[i] > names[i + 1];
        return c.invent[i + 1].slot < c.invent[i].slot;
    };
    size_t i = 1;
    // Swaps neighbours and steps back after each swap, so slots and sell rows can follow one
    // exchange at a time. Costs 5, 9, 7 in entries 1 to 3 become 9, 5, 7, then 9, 7, 5. Entry 0
    // never takes part.
    while (i + 1 < count) {
        if (!out_of_order(i)) {
            ++i;
            continue;
        }
        std::swap(c.invent[i], c.invent[i + 1]);
        if (by_name) std::swap(names[i], names[i + 1]);
        swap_references(c, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1));
        swap_sell_rows(w, i - 1, i);
        if (i > 1) --i;
    }
}

// The slot is signed so that the -1 of worn_slot_of can be passed straight in and does nothing.
void take_off(player& c, int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < c.equip.size())
        c.equip[static_cast<size_t>(slot)] = 0;
}

void take_off_spell(player& c, int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < c.magic_slots.size())
        c.magic_slots[static_cast<size_t>(slot)] = 0;
}

int add_item(World& w, player& c, const item& it) {
    if (!has_room(c)) {
        w.platform.message("В рюкзаке нет места: нельзя носить с собой больше " +
                               std::to_string(kMaxOwnedItems) + " вещей.",
                           BoxKind::warning);
        return -1;
    }
    if (!inventory_in_step(c)) {
        assert(!"inventory out of step with inv_count");
        return -1;
    }
    item copy = it;  // `it` may be an entry of this very inventory
    c.invent.push_back(std::move(copy));
    // The old count is the new entry's position, because the check above proved count and size
    // equal.
    const int index = c.inv_count;
    ++c.inv_count;
    return index;
}

std::string inventory_command(const player& u, int tab) {
    if (u.city == City::capital) return city_command("invent", u.city);
    return "invent=" + itos(tab) + ";";
}

std::string inventory_return(const player& u, int tab) {
    return "about:" + inventory_command(u, tab);
}

int add_user_item(World& w, const item& it) {
    const int index = add_item(w, w.user(), it);
    // A refused add returns -1, which must not reach the cast to size_t.
    if (index >= 1) append_sell_row(w, static_cast<size_t>(index));
    return index;
}

bool has_room(const player& c) {
    // Entry 0 is not an owned item, so a full inventory has inv_count 1000.
    return c.inv_count < kMaxOwnedItems + 1;
}

std::vector<size_t> backpack_entries(const player& c) {
    const size_t count = std::min<size_t>(c.inv_count, c.invent.size());
    // One mark an entry, so that a long inventory is not searched slot by slot for every item.
    std::vector<bool> on_figure(count, false);
    // Empty slots hold 0 and so mark entry 0, which the listing loop below skips anyway.
    for (size_t s = 0; s < 14; ++s)
        if (c.equip[s] < count) on_figure[c.equip[s]] = true;
    for (uint16_t k : c.magic_slots)
        if (k < count) on_figure[k] = true;
    std::vector<size_t> entries;
    entries.reserve(count);
    for (size_t e = 1; e < count; ++e)
        if (!on_figure[e]) entries.push_back(e);
    return entries;
}

}  // namespace rg
