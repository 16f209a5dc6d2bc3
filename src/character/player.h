// Records of characters: the player record, a bank account and an outfit kit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/item.h"

namespace rg {

inline constexpr size_t kCharacterCount = 206;
inline constexpr size_t kUserSlot = 1;
inline constexpr size_t kMaxInventory = 1000;  // entry 0 plus at most 999 owned items
inline constexpr size_t kWornSlots = 15;
inline constexpr size_t kSpellSlots = 12;
inline constexpr size_t kKits = 233;

struct bankir {
    int32_t schet = 0;
    int32_t balance_kr = 0;
    int32_t balance_ekr = 0;
    std::string notepad;
    // A verifier of the account password (a salted one-way digest), never the password.
    std::string passschet;
    bool operator==(const bankir&) const = default;
};

struct player {
    std::string name;
    std::string extra_text1;
    bool effects_frozen = false;
    bool in_clan = false;
    std::string extra_text2;
    bool clan_head = false;
    int32_t level = 0;
    int32_t transfer_count = 0;
    int32_t obraz = 0;
    uint8_t up = 0;
    uint8_t offer_bonus = 0;
    uint8_t team = 0;
    uint32_t exp = 0;
    bool extra_flag = false;
    uint16_t wins = 0;
    uint16_t losses = 0;
    uint16_t draws = 0;
    uint16_t free_stats = 0;
    uint16_t free_skills = 0;
    uint16_t free_osob = 0;
    uint16_t dodges = 0, crits = 0, blocks_done = 0;
    int16_t hits = 0, strikes = 0, damage_dealt = 0, crit_damage = 0;
    double battle_exp = 0;
    double credits = 0;
    double city = 0;
    double euro_credits = 0;
    std::array<uint16_t, kWornSlots> equip{};
    std::array<uint16_t, kSpellSlots> magic_slots{};
    // One more than the number of owned items. `invent` always holds exactly `inv_count`
    // entries (it grows with use instead of reserving 1000 items per character); entry 0 is the
    // empty item that every empty slot refers to.
    uint16_t inv_count = 0;
    uint16_t clan = 0;
    std::vector<item> invent;
    std::array<bankir, 4> bank{};
    std::vector<sostayanie> sost;
    double hp = 0;
    double mana = 0;
    Stats stats{};
    Props props{};
    std::array<int16_t, 1> osob{};
    bool operator==(const player&) const = default;
};

// An outfit kit of generated fighters. (`compl` is a reserved alternative token in C++, hence
// the trailing underscore.)
struct compl_ {
    int32_t level = 0;
    int32_t spare = 0;
    std::array<item, 15> items{};
    Stats stats{};
};

// One row of the experience table.
struct ExpRow {
    uint32_t threshold = 0;
    uint16_t money = 0;
    uint8_t stat_points = 0;
    uint32_t kill_exp = 0;
    uint8_t level_flag = 0;
};
inline constexpr size_t kExpRows = 250;

}  // namespace rg
