// Records of characters: the player record, a bank account and an outfit kit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/city.h"
#include "world/item.h"

namespace rg {

inline constexpr size_t kCharacterCount = 206;
inline constexpr size_t kUserSlot = 1;
inline constexpr size_t kMaxInventory = 1000;  // entry 0 plus at most 999 owned items
inline constexpr size_t kWornSlots = 15;
inline constexpr size_t kSpellSlots = 12;
inline constexpr size_t kKits = 233;

// A bank account (only bank[1] of a character is used).
struct bankir {
    int32_t schet = 0;        // account number ("счёт"); 0 while no account is open
    int32_t balance_kr = 0;   // balance in кр.
    int32_t balance_ekr = 0;  // balance in екр.
    std::string notepad;      // the account's notepad, as the player typed it
    // A verifier of the account password ("пароль счёта": a salted one-way digest), never the
    // password itself.
    std::string passschet;
    bool operator==(const bankir&) const = default;
};

// A character: the user's (slot 1) or a generated fighter.
struct player {
    // The name shown everywhere; the user's (at most 15 characters) names its save file.
    std::string name;
    std::string extra_text1;      // carried through the save file; no rule sets it
    bool effects_frozen = false;  // on the user: no timed effect of anyone expires (save only)
    bool in_clan = false;         // a clan member; also exempt from the transfer limit
    std::string extra_text2;      // carried through the save file; no rule sets it
    bool clan_head = false;       // the head of its clan
    int32_t level = 0;            // 0 to 21
    int32_t transfer_count = 0;   // transfers made; above 2 the character is blocked
    int32_t obraz = 0;            // portrait ("образ") 0 to 12: picture "o<obraz>.gif"
    uint8_t up = 0;               // the next row of the experience table to pass ("UP")
    uint8_t offer_bonus = 0;      // commission offers per item are drawn from 0 to this + 2
    uint8_t team = 0;             // battle side: 0 outside a battle, else 1 or 2
    uint32_t exp = 0;             // experience points gathered, never spent
    bool extra_flag = false;      // the about box's bonus has been given to this character
    uint16_t wins = 0;            // battles won
    uint16_t losses = 0;          // battles lost
    uint16_t draws = 0;           // battles drawn
    uint16_t free_stats = 0;   // stat points to spend ("Возможных увеличений")
    uint16_t free_skills = 0;  // skill points to spend ("Свободных умений")
    uint16_t free_osob = 0;  // special-ability points to spend ("Свободных особенностей")
    // Counters of the current battle, all 0 outside one; the signed ones wrap at 16 bits.
    uint16_t dodges = 0;       // blows dodged
    uint16_t crits = 0;        // critical blows struck
    uint16_t blocks_done = 0;  // blows blocked, one for every covered zone a blow met
    int16_t hits = 0;          // blows that landed
    int16_t strikes = 0;       // blows of its own attacks, landed or not (no counter-blow)
    int16_t damage_dealt = 0;  // damage dealt by blows, weapon magic and spells
    int16_t crit_damage = 0;   // the part of damage_dealt that critical blows dealt
    double battle_exp = 0;     // experience earned in the current battle, credited at its end
    double credits = 0;        // money in hand in кр., kept on whole hundredths
    City city = City::dedoda;  // where the character is; the save file writes 0 or 1
    double euro_credits = 0;   // money in hand in екр., kept on whole hundredths
    std::array<uint16_t, kWornSlots> equip{};         // inventory index worn per slot code; 0 empty
    std::array<uint16_t, kSpellSlots> magic_slots{};  // scrolls placed for battle; 0 empty
    // One more than the number of owned items. `invent` always holds exactly `inv_count`
    // entries (it grows with use instead of reserving 1000 items per character); entry 0 is the
    // empty item that every empty slot refers to.
    uint16_t inv_count = 0;
    uint16_t clan = 0;             // clan number, 0 (none) to 22
    std::vector<item> invent;      // the owned items, entry 0 the empty item; worn ones too
    std::array<bankir, 4> bank{};  // bank accounts; only bank[1] is used
    std::vector<sostayanie> sost;  // active timed effects ("состояние"); end times in `duration`
    double hp = 0;                 // current health, 0 to the property `health`
    double mana = 0;               // current mana; its maximum is the property `mana`
    Stats stats{};                 // points in the 19 stats and skills, in stat key order
    Props props{};                 // derived property totals, rebuilt from stats and items
    std::array<int16_t, 1> osob{};  // special abilities ("особенности"): `zapas` only
    bool operator==(const player&) const = default;
};

// An outfit kit of generated fighters. (`compl` is a reserved alternative token in C++, hence
// the trailing underscore.)
struct compl_ {
    int32_t level = 0;             // the level of the fighters who wear it
    int32_t spare = 0;             // a spare number of the kit record; no rule reads it
    std::array<item, 15> items{};  // the worn items, by worn slot
    Stats stats{};                 // the stats a fighter of the kit is given
};

// One row of the experience table.
struct ExpRow {
    uint32_t threshold = 0;   // experience needed to pass the row
    uint16_t money = 0;       // кр. paid when the row is passed
    uint8_t stat_points = 0;  // added to free_stats when the row is passed
    uint32_t kill_exp = 0;    // the experience base of a fighter standing at this row
    uint8_t level_flag = 0;   // 1: passing the row is a level-up
};
inline constexpr size_t kExpRows = 250;

}  // namespace rg
