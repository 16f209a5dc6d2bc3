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
    int32_t duration = 0;
    int16_t value1 = 0, value2 = 0, value3 = 0, value4 = 0, value5 = 0;
    int16_t heal = 0;
    std::string key1, key2, key3, key4, key5;
    std::string source;
    std::string title;
    bool operator==(const sostayanie&) const = default;
};

struct TMagic {
    std::string spell;
    std::string spell_title;
    std::string spell_title2;
    uint16_t spell_value1 = 0;
    uint16_t spell_power = 0;
    uint16_t spare = 0;
    uint16_t charge_mode = 0;
    uint16_t charges_used = 0;
    uint16_t charges_max = 0;
    uint16_t chance = 0;
    bool cast_with_hit = false;
    bool spell_flag2 = false;
    bool operator==(const TMagic&) const = default;
};

struct item {
    std::string name;
    std::string bazar;
    std::string shortname;
    int32_t slot = 0;
    int32_t weapon_kind = 0;
    int32_t n_level = 0;
    double cost = 0;
    std::string engraving;
    bool sharpened5 = false;
    bool sharpened10 = false;
    uint16_t durability = 0;
    uint16_t wear = 0;
    std::vector<sostayanie> effects;
    TMagic magic;
    Props props{};
    Stats reqs{};
    bool second_weapon = false;
    bool pod = false;
    bool two_handled = false;
    bool foreign1 = false;
    bool pos = false;
    bool art = false;
    bool elita = false;
    std::array<bool, kSetCount> sets{};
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
