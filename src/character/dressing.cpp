#include "character/dressing.h"

#include "character/derived.h"
#include "character/inventory.h"
#include "world/world.h"

namespace rg {
namespace {

// Puts the item at a into its worn slot by the dressing rules.
void wear(player& c, size_t a) {
    const item& it = c.invent[a];
    auto& E = c.equip;
    const auto index = static_cast<uint16_t>(a);
    const bool weapon = it.slot == kSlotWeapon;
    if (weapon && it.second_weapon && worn_filled(c, kSlotWeapon)) {
        // Beside a two-handed weapon there is no left hand: the second weapon replaces it.
        E[worn_item(c, kSlotWeapon).two_handled ? kSlotWeapon : kSlotShield] = index;
    } else if (weapon && it.two_handled) {
        E[kSlotShield] = 0;
        E[kSlotWeapon] = index;
    } else if (it.slot >= 8 && it.slot <= 10) {
        size_t s = 8;
        while (s <= 10 && E[s] != 0) ++s;
        E[s <= 10 ? s : 8] = index;
    } else if (it.slot >= 0 && static_cast<size_t>(it.slot) < E.size()) {
        // Worn slot 14 exists in the record; codes beyond it (scrolls, the code-16 wearable,
        // "other") have no worn slot and are not worn.
        E[static_cast<size_t>(it.slot)] = index;
    }
}

bool is_worn(const player& c, size_t a) {
    for (uint16_t e : c.equip)
        if (e == a) return true;
    return false;
}

}  // namespace

void dress(World& w, player& c, size_t a) {
    if (!is_owned_index(c, a)) return;
    // One item is worn in one slot only: putting on a worn ring or weapon again would
    // otherwise wear it twice.
    if (!is_worn(c, a)) wear(c, a);
    recompute(w, c);
}

void place_scroll(player& c, size_t a) {
    if (!is_owned_index(c, a) || spell_slot_of(c, a) >= 0) return;
    for (size_t k = 0; k + 1 < kSpellSlots; ++k) {
        if (c.magic_slots[k] == 0) {
            c.magic_slots[k] = static_cast<uint16_t>(a);
            return;
        }
    }
    c.magic_slots[kSpellSlots - 1] = static_cast<uint16_t>(a);
}

}  // namespace rg
