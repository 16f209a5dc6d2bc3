// The largest save a player can reach through the game's commands, as an upper bound: every one
// of the 999 items is the catalogue entry whose texts are longest, carries the longest engraving
// the blacksmith stores and the widest numbers; the notepad is as long as the bank takes; every
// item of the catalogue that has effects has all of them active at once.
#pragma once

#include <string>

#include "base/cp1251.h"
#include "character/inventory.h"
#include "character/names.h"
#include "items/keys.h"
#include "storage/password.h"
#include "world/world.h"

namespace rg {

inline player largest_reachable_character(const World& w) {
    auto text_bytes = [](const item& it) {
        return it.shortname.size() + it.magic.spell.size() + it.magic.spell_title.size();
    };
    size_t widest = 1;
    for (size_t i = 1; i < w.catalogue.size(); ++i)
        if (!w.catalogue[i].shortname.empty() &&
            text_bytes(w.catalogue[i]) > text_bytes(w.catalogue[widest]))
            widest = i;
    player c = w.user();
    c.name = std::string(15, 'W');
    c.credits = -1.2345678901234e-300;
    c.euro_credits = c.credits;
    c.exp = 4294967295u;
    c.bank[1] = {-2147483647 - 1, -2147483647 - 1, -2147483647 - 1, "", ""};
    c.bank[1].passschet = *make_password_verifier(std::string(kMaxNotepadLength, 'x'));
    // A typed text keeps one byte a character in Windows-1251; escaping is the engraving's.
    for (size_t i = 0; i < kMaxNotepadLength; ++i) c.bank[1].notepad += "ж";
    item it = w.catalogue[widest];
    it.wear = it.durability = 65535;
    it.props[prop::min_damage] = it.props[prop::max_damage] = -32768;
    it.magic.spell_value1 = it.magic.spell_power = it.magic.spare = 65535;
    it.magic.charge_mode = it.magic.charges_used = it.magic.charges_max = it.magic.chance = 65535;
    for (size_t i = 0; i < kMaxEngravingLength; ++i) it.engraving += "&quot;";
    c.invent.assign(1, empty_item());
    for (int k = 0; k < kMaxOwnedItems; ++k) c.invent.push_back(it);
    c.inv_count = static_cast<uint16_t>(c.invent.size());
    c.sost.clear();
    for (const item& source : w.catalogue)
        for (sostayanie e : source.effects) {
            e.duration = -1;
            e.value1 = e.value2 = e.value3 = e.value4 = e.value5 = e.heal = -32768;
            e.source = source.shortname;
            c.sost.push_back(e);
        }
    for (auto& s : c.stats) s = -32768;
    return c;
}

}  // namespace rg
