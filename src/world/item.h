// Records of the item catalogue: an item definition (or an owned copy of one), its spell and
// its timed effects. Field names and order follow the game's own record layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rg {

inline constexpr size_t kPropCount = 75;
inline constexpr size_t kStatCount = 19;
inline constexpr size_t kSetCount = 17;
inline constexpr size_t kCatalogueSize = 3001;  // entry 0 is the empty item
inline constexpr int32_t kSlotNone = 99;

using Props = std::array<int16_t, kPropCount>;
using Stats = std::array<int16_t, kStatCount>;

// One timed effect. In an item it is what the item gives when used; in a character's `sost`
// `duration` is the absolute end time on the play-time clock.
struct sostayanie {
    int32_t duration = 0;  // seconds the effect lasts; in `sost` its end on the play-time clock
    int16_t value1 = 0, value2 = 0, value3 = 0, value4 = 0, value5 = 0;  // added to key1..key5
    int16_t heal = 0;                          // HP restored at once when the effect is applied
    std::string key1, key2, key3, key4, key5;  // property keys affected; an empty key is skipped
    std::string source;  // shortname of the item whose use made the effect; empty in the item
    std::string title;   // the effect's name, such as "зелье могущества"
    bool operator==(const sostayanie&) const = default;
};

// The spell an item carries and its charges.
struct TMagic {
    std::string spell;  // spell identifier; empty when the item carries none
    std::string spell_title;  // shown after "Наложены заклятия: " and on a filled spell slot
    std::string spell_title2;    // shown instead of spell_title when the item has `pos`
    uint16_t spell_value1 = 0;   // first spell number (what it means depends on the spell)
    uint16_t spell_power = 0;    // second spell number; for a healing spell the HP restored
    uint16_t spare = 0;          // kept and saved with the item; no rule reads it
    uint16_t charge_mode = 0;    // 0 charges without period, 1 per battle, 2 per day
    uint16_t charges_used = 0;   // charges spent
    uint16_t charges_max = 0;    // charges in all; charges_max - charges_used remain
    uint16_t chance = 0;         // activation probability in percent
    bool cast_with_hit = false;  // casting first runs the user's exchange of blows
    bool spell_flag2 = false;    // kept and saved with the item; no rule reads it
    bool operator==(const TMagic&) const = default;
};

// A catalogue entry, or an owned copy of one that may since have changed (wear, sharpening,
// engraving, spent charges).
struct item {
    std::string name;         // display name, the item's title
    std::string bazar;        // description text, shown under "Описание:"
    std::string shortname;    // unique identifier; also the picture's name (shortname + ".gif")
    int32_t slot = 0;         // slot code (SlotCode below), from the item base's itype; 99 none
    int32_t weapon_kind = 0;  // weapon class in slot 1 (1 dagger, 2 axe, 4 sword), else variant
    int32_t n_level = 0;      // the lowest character level that may wear it
    double cost = 0;  // effective price in кр. (екр. when `art`); props' cost keeps the file's
    std::string engraving;            // text engraved by the blacksmith; empty when none
    bool sharpened5 = false;          // a weapon sharpened by +5
    bool sharpened10 = false;         // a weapon sharpened by +10
    uint16_t durability = 0;          // maximum durability
    uint16_t wear = 0;                // durability used up so far ("wear/durability" on pages)
    std::vector<sostayanie> effects;  // timed effects the item gives when used (elixirs)
    TMagic magic;                     // the spell it carries; magic.spell empty when none
    Props props{};  // the 75 property values in property key order (min_damage first); signed
    Stats reqs{};   // minimum values of the 19 stats and skills; 0 is no requirement
    bool second_weapon = false;  // may be worn in the left hand as a second weapon
    bool pod = false;            // a gift ("podarok"): its description shows the gift picture
    bool two_handled = false;    // a two-handed weapon
    bool foreign1 = false;       // a foreign item: its file price is doubled
    bool pos = false;            // its spell may be cast from the worn slot in battle
    bool art = false;            // an artefact: its price is in екр.
    bool elita = false;          // an elite item: its file price is multiplied by 5
    std::array<bool, kSetCount> sets{};  // membership of the 17 item sets; descriptive only
    bool operator==(const item&) const = default;
};

// The empty item: all fields empty and `slot` 99 (not wearable).
inline item empty_item() {
    item it;
    it.slot = kSlotNone;
    return it;
}

// Slot codes of the equipment slots and item kinds.
enum SlotCode : int32_t {
    kSlotHelmet = 0,
    kSlotWeapon = 1,
    kSlotArmour = 2,
    kSlotBelt = 3,
    kSlotEarrings = 4,
    kSlotNecklace = 5,
    kSlotBracers = 6,
    kSlotGloves = 7,
    kSlotRing = 8,
    kSlotShield = 11,
    kSlotBoots = 12,
    kSlotRobe = 13,
    kSlotElixir = 14,
    kSlotScroll = 15,
    kSlotWearable16 = 16,
    kSlotOther = 17,
};

}  // namespace rg
