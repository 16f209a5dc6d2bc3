// A character's inventory and its slot references: adding and removing owned items, finding
// where an item is worn or placed, sorting, taking off, and checked access to the item a slot
// names.
//
// Every index here may come from a URL or a save file: an index outside the owned items does
// nothing, and a slot holding such an index refers to the empty item.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "world/player.h"

namespace rg {

struct World;
struct item;

// The most owned items an inventory holds (entries 1 to 999).
inline constexpr int kMaxOwnedItems = 999;

// The inventory vector holds exactly inv_count entries (entry 0 included). Loading, adding and
// removing keep it so; a record out of step is a fault of the program, and adding or removing
// then changes nothing.
inline bool inventory_in_step(const player& c) {
    return c.invent.size() == c.inv_count;
}

// True when index names an owned item of c (1 to inv_count - 1).
bool is_owned_index(const player& c, size_t index);

// The inventory entry at index, or the empty item when index names no entry. Entry 0 is the
// empty item itself.
const item& inventory_entry(const player& c, size_t index);
// The owned item at index, or nullptr when index names no owned item.
item* owned_item(player& c, size_t index);

// The item worn in worn slot s (0 to 14) / placed in spell slot k (0 to 11); the empty item for
// an empty slot, a slot number out of range or a slot holding a bad index.
const item& worn_item(const player& c, size_t s);
const item& spell_item(const player& c, size_t k);
// True when the worn slot holds an owned item.
bool worn_filled(const player& c, size_t s);
bool spell_filled(const player& c, size_t k);

// The highest worn slot 0 to 13 / spell slot 0 to 11 holding index, or -1.
int worn_slot_of(const player& c, size_t index);
int spell_slot_of(const player& c, size_t index);

// Appends a deep copy of `it` to c's inventory and returns its new index. An inventory that
// already holds 999 owned items refuses with a message and returns -1; nothing changes then.
int add_item(World& w, player& c, const item& it);

// Hands an item to the user's character: adds a copy to the inventory and draws the commission
// shop's sell row of the new entry. Returns the new index, or -1 when the inventory is full
// (nothing changes).
int add_user_item(World& w, const item& it);

// True when c's inventory takes one more item (it holds at most 999 owned items). A shop checks
// it before taking the money, so that no money is ever paid for an item not received.
bool has_room(const player& c);

// The backpack: the owned entries (1 to inv_count - 1) neither worn nor placed in a spell slot,
// in inventory order. Every page that lists the backpack (the inventory's tabs, the state shop's
// buying, the commission shop's sell page, the smith's repairs and engravings) lists these.
std::vector<size_t> backpack_entries(const player& c);

// Removes owned item a: its slots are emptied, the last item fills the hole (its slot
// references follow it), and for the user's character the sell rows move along.
void remove_item(World& w, player& c, size_t a);

// Sorts the user's owned items by "cost" (dearest first), "name" (Windows-1251 bytes) or
// "type" (slot code), stably; worn and spell slots and sell rows follow their items. Any
// other key changes nothing.
void sort_inventory(World& w, std::string_view key);

// The inventory's command in the city the character is in: "inventcap" (the capital's one page
// of every list), otherwise "invent=" + tab + ";".
std::string inventory_command(const player& u, int tab);
// The page the inventory commands return to: "about:" and the inventory's command.
std::string inventory_return(const player& u, int tab);

// Empty one worn slot (0 to 14) / spell slot (0 to 11); a slot out of range changes nothing.
void take_off(player& c, int slot);
void take_off_spell(player& c, int slot);

}  // namespace rg
