// Small builders of items and characters for engine tests.
#pragma once

#include <string>

#include "fake_platform.h"
#include "items/keys.h"
#include "world/world.h"

namespace rg {

// An item of the given slot code that does not wear out.
inline item make_item(std::string shortname, int32_t slot, double cost = 10) {
    item it;
    it.name = shortname;
    it.shortname = std::move(shortname);
    it.slot = slot;
    it.cost = cost;
    it.durability = 100;
    return it;
}

// A weapon of the given hands: a second weapon may go in the left hand, a two-handed one takes
// both.
inline item weapon(const char* name, bool second, bool two_handed) {
    item it = make_item(name, kSlotWeapon);
    it.second_weapon = second;
    it.two_handled = two_handed;
    return it;
}

// Appends an item to an inventory without the catalogue's side effects (no sell row).
inline size_t give(player& c, item it) {
    if (c.invent.empty()) c.invent.push_back(empty_item()), c.inv_count = 1;
    c.invent.push_back(std::move(it));
    return c.inv_count++;
}

// Puts items into the catalogue from entry 1 on.
inline void set_catalogue(World& w, std::initializer_list<item> items) {
    size_t i = 1;
    for (const item& it : items) w.catalogue[i++] = it;
    w.catalogue_count = static_cast<int16_t>(items.size());
}

// The texts of the message boxes shown so far.
inline std::vector<std::string> box_texts(const FakePlatform& p) {
    std::vector<std::string> out;
    for (const auto& b : p.boxes) out.push_back(b.text);
    return out;
}

}  // namespace rg
