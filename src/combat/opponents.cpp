#include "combat/opponents.h"

#include "character/derived.h"
#include "character/dressing.h"
#include "character/inventory.h"
#include "character/levels.h"
#include "character/nicknames.h"
#include "combat/kit_rows.h"
#include "items/catalogue.h"
#include "items/keys.h"
#include "world/world.h"

namespace rg {
namespace {

// Generated fighters are named from the first 220 handles; the rest only chat.
constexpr int kFighterNames = 220;
static_assert(kFighterNames <= kNicknameCount);

// Step 3: walk the experience table until `level` level rows were met, applying the table at
// each of them so the character gets every row's gains.
void gain_levels(World& w, player& c, int level) {
    int met = 0;
    for (size_t r = 0; r < w.exp_table.size() && met < level; ++r) {
        if (w.exp_table[r].level_flag != 1) continue;
        ++met;
        c.exp = w.exp_table[r].threshold;
        apply_experience(w, c);
    }
    c.level = level;
}

// Step 4: the kit number, 1 to 233.
int choose_kit(World& w, int level, int kit) {
    if (kit != 0) return kit >= 1 && static_cast<size_t>(kit) <= w.kits.size() ? kit : 1;
    std::vector<int> of_level;
    for (size_t k = 0; k < w.kits.size(); ++k)
        if (w.kits[k].level == level) of_level.push_back(static_cast<int>(k) + 1);
    if (of_level.empty()) return 1;
    return of_level[static_cast<size_t>(Random(w.rng, static_cast<int>(of_level.size())))];
}

bool holds_item(const item& it) {
    return !it.shortname.empty();
}

// Steps 6 and 7: the kit's bonuses, at least 3 in the four fighting stats, and whatever the
// kit's items require (also in fist fights, where nothing is worn).
void kit_stats(player& c, const compl_& kit) {
    for (size_t k = 0; k < kStatCount; ++k) {
        add_wrap(c.stats[k], kit.stats[k]);
        if (k <= stat::vinos && c.stats[k] < 3) add_wrap(c.stats[k], 3);
    }
    for (const item& it : kit.items) {
        if (!holds_item(it)) continue;
        for (size_t k = 0; k < kStatCount; ++k)
            if (it.reqs[k] != 0 && it.reqs[k] > c.stats[k]) c.stats[k] = it.reqs[k];
    }
}

// Step 8: kit positions 0 to 13 are carried and worn, scrolls placed in spell slots.
void kit_outfit(World& w, player& c, const compl_& kit) {
    for (size_t pos = 0; pos <= 13; ++pos) {
        const item& it = kit.items[pos];
        if (!holds_item(it)) continue;
        const int index = add_item(w, c, it);
        if (index < 0) continue;
        if (it.slot == kSlotScroll)
            place_scroll(c, static_cast<size_t>(index));
        else
            dress(w, c, static_cast<size_t>(index));
    }
}

}  // namespace

void build_kits(World& w) {
    for (size_t k = 0; k < kit_rows.size() && k < w.kits.size(); ++k) {
        const KitRow& row = kit_rows[k];
        compl_& kit = w.kits[k];
        kit = compl_{};
        kit.level = row.level;
        kit.stats = row.stats;
        for (size_t pos = 0; pos < row.items.size(); ++pos) {
            if (row.items[pos].empty()) continue;
            const int i = find_item(w, row.items[pos]);
            if (i >= 0) kit.items[pos] = w.catalogue[static_cast<size_t>(i)];
        }
    }
}

player generate_character(World& w, int level, int kit, std::string_view name) {
    player c = w.players[0];
    const int nick = Random(w.rng, kFighterNames);
    c.name = name.empty() ? std::string(nicknames[static_cast<size_t>(nick)]) : std::string(name);
    c.level = level;
    gain_levels(w, c, level);
    const compl_& k = w.kits[static_cast<size_t>(choose_kit(w, level, kit) - 1)];
    c.inv_count = 0;
    c.invent.clear();
    add_item(w, c, w.catalogue[0]);
    kit_stats(c, k);
    if (w.battle.armed) kit_outfit(w, c, k);
    recompute(w, c);
    c.hp = c.props[prop::health];
    c.mana = c.props[prop::mana];
    ++w.battle.next_slot;
    return c;
}

int generate_into_next_slot(World& w, int level, int kit, std::string_view name) {
    const size_t slot = w.battle.next_slot;
    if (slot < 2 || slot >= w.players.size()) return -1;
    player c = generate_character(w, level, kit, name);
    w.players[slot] = std::move(c);
    return static_cast<int>(slot);
}

ZoneChoice choose_zones(World& w, const player& c) {
    ZoneChoice z;
    for (int i = 0; i < c.props[prop::b_attacks]; ++i)
        z.attack += static_cast<char>('1' + Random(w.rng, 5));
    int zone = Random(w.rng, 5) + 1;
    for (int i = 0; i < c.props[prop::b_blocks]; ++i) {
        z.block += static_cast<char>('0' + zone);
        zone = zone == 5 ? 1 : zone + 1;
    }
    return z;
}

}  // namespace rg
