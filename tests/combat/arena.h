// A small battle for engine tests: the user "Ратибор" (slot 1, side 1) against "Велес" (slot 2,
// side 2), both bare-handed with 60 health, the play clock at 2:5 and the experience table filled.
// Fighters are shaped through their stats and worn items, since every blow recomputes them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/timers.h"
#include "character/derived.h"
#include "character/levels.h"
#include "item_fixtures.h"
#include "items/keys.h"
#include "test_world.h"

namespace rg {

using PropValues = std::initializer_list<std::pair<prop::Index, int>>;
using StatValues = std::initializer_list<std::pair<stat::Index, int>>;

inline item with_props(item it, PropValues values) {
    for (const auto& [k, v] : values) it.props[k] = static_cast<int16_t>(v);
    return it;
}

struct Arena : TestWorld {
    static constexpr uint16_t kFoe = 2;

    Arena() {
        fill_experience_table(w());
        init_timers(w(), 0);
        w().play_time = 125;
        fighter(kUserSlot, 1, "Ратибор");
        fighter(kFoe, 2, "Велес");
        sides({kUserSlot}, {kFoe});
        w().battle.next_slot = 3;
        w().battle.running = true;
        w().battle.target_pos = 0;
    }

    player& at(size_t slot) { return w().players[slot]; }

    // A fresh fighter with vinos 10 (60 health) unless the stats say otherwise.
    player& fighter(size_t slot, int side, std::string name, StatValues stats = {}) {
        player& f = at(slot);
        f = player{};
        f.invent.push_back(empty_item());
        f.inv_count = 1;
        f.name = std::move(name);
        f.team = static_cast<uint8_t>(side);
        f.stats[stat::vinos] = 10;
        for (const auto& [k, v] : stats) f.stats[k] = static_cast<int16_t>(v);
        refresh(slot);
        return f;
    }

    // Puts an item with the given figures into worn slot `worn` of the fighter.
    size_t wear(size_t slot, size_t worn, PropValues values, int32_t code = kSlotNecklace) {
        player& f = at(slot);
        const size_t index =
            give(f, with_props(make_item("thing" + std::to_string(worn), code), values));
        f.equip[worn] = static_cast<uint16_t>(index);
        refresh(slot);
        return index;
    }

    // Recomputed, at full health.
    void refresh(size_t slot) {
        recompute(w(), at(slot));
        at(slot).hp = at(slot).props[prop::health];
    }

    void sides(std::vector<uint16_t> one, std::vector<uint16_t> two) {
        BattleSides& b = w().battle.sides;
        b = BattleSides{};
        const std::vector<uint16_t>* lists[2] = {&one, &two};
        for (size_t t = 0; t < 2; ++t) {
            for (size_t i = 0; i < lists[t]->size(); ++i) b.roster[t][i] = (*lists[t])[i];
            b.roster_size[t] = b.alive_count[t] = static_cast<uint16_t>(lists[t]->size());
        }
        b.alive = b.roster;
    }

    void script(std::initializer_list<int> draws) {
        w().rng.script = draws;
        w().rng.draws = 0;
    }
};

inline const std::string kStamp = "<font class=date>2:5</font> ";

}  // namespace rg
