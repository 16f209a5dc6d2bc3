// Battle magic. A use spends its charge before the roll, so a failed spell is spent too; every
// outcome writes one block of the battle log and shows the battle page again. An item whose
// spell does nothing in a battle spends nothing: its block says so.
#include "combat/magic.h"

#include <array>
#include <string_view>

#include "base/text.h"
#include "character/derived.h"
#include "character/inventory.h"
#include "character/inventory_pages.h"
#include "combat/battle_log.h"
#include "combat/end_battle.h"
#include "combat/exchange.h"
#include "combat/setup.h"
#include "items/keys.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

struct AreaSpell {
    std::string_view spell;
    prop::Index element;
    int factor;
    std::string_view text;
};
constexpr std::array<AreaSpell, 5> kAreaSpells = {{
    {"moln", prop::air, 8, "</font> обрушил на врагов молнии.<br>&nbsp;&nbsp;результат: "},
    {"ogon", prop::fire, 10,
     "</font> обрушил на врагов огненный факел.<br>&nbsp;&nbsp;результат: "},
    {"voda", prop::water, 10,
     "</font> обрушил на врагов ледяные глыбы.<br>&nbsp;&nbsp;результат: "},
    {"zemlia", prop::earth, 10,
     "</font> обрушил на головы врагов каменные глыбы.<br>&nbsp;&nbsp;результат: "},
    {"vozduh", prop::air, 10,
     "</font> обрушил на врагов разряды молний.<br>&nbsp;&nbsp;результат: "},
}};

std::string stamp(const World& w) {
    return "<font class=date>" + battle_stamp(w) + "</font> ";
}

std::string caster_font(const player& c) {
    return "<font class=B" + itos(c.team) + ">" + c.name;
}

void prepend_block(World& w, const std::string& block) {
    prepend_battle_log(w, block);
}

void clone(World& w, Command& c) {
    player& caster = w.user();
    const size_t side = caster.team == 2 ? 1 : 0;
    BattleSides& b = w.battle.sides;
    // A clone needs a free fighter slot and room on its side; without one the spell fizzles.
    if (free_fighter_slots(w) < 1 || b.roster_size[side] >= kSideMax) return;
    prepend_block(w, "<font class=date>" + battle_stamp(w) + "</font> " + caster_font(caster) +
                         "</font> клонирован." + "<br>\n\r" + std::string(kLogSeparator));
    const uint16_t slot = w.battle.next_slot;
    player copy = caster;
    copy.name += " (клон)";
    w.players[slot] = std::move(copy);
    b.roster[side][b.roster_size[side]++] = slot;
    b.alive[side][b.alive_count[side]++] = slot;
    ++w.battle.next_slot;
    if (w.players[slot].team == 1) set_timer(w, TimerId::battleTimer, true);
    set_timer(w, TimerId::koment, true);
    c.redirect_to("about:fiz");
}

void heal(World& w, Command& c, const TMagic& m) {
    player& caster = w.user();
    const double health = caster.props[prop::health];
    caster.hp += m.spell_power;
    if (caster.hp > health) caster.hp = health;
    prepend_block(
        w, stamp(w) + caster_font(caster) + "</font> излечен. <b>+" + itos(m.spell_power) +
               "</b> [" + format_general(caster.hp, w.decimal_separator) + "/" +
               itos(caster.props[prop::health]) + "]" + "<br>\n\r" + std::string(kLogSeparator));
    c.redirect_to("about:fiz");
}

// One enemy reached by an area spell: the damage, the caster's share of experience and the
// enemy's entry of the result text.
std::string strike_enemy(World& w, player& caster, player& enemy, int side, const AreaSpell& s,
                         const TMagic& m) {
    const int64_t raw =
        (int64_t{caster.props[prop::wisdom]} + int64_t{caster.props[s.element]} * s.factor) *
        m.spell_power;
    const int d = static_cast<uint16_t>(static_cast<uint64_t>(raw) & 0xFFFFu) / 2;
    const int dmg = d / 4 + Random(w.rng, d - d / 4);
    enemy.hp -= dmg;
    if (enemy.hp < 0) enemy.hp = 0;
    add_wrap(caster.damage_dealt, dmg);
    caster.battle_exp += (caster.battle_exp + experience_for(w, dmg, enemy, enemy.up)) / 22;
    return "<font class=B" + itos(side) + ">" + enemy.name + "</font> <b>-" + itos(dmg) + "</b> [" +
           format_general(enemy.hp, w.decimal_separator) + "/" + itos(enemy.props[prop::health]) +
           "]; ";
}

void area_spell(World& w, Command& c, const AreaSpell& s, const TMagic& m) {
    c.redirect_to("about:fiz");
    player& caster = w.user();
    const size_t enemy_side = caster.team == 2 ? 0 : 1;
    BattleSides& b = w.battle.sides;
    if (b.alive_count[enemy_side] == 0) {
        prepend_block(w, end_battle(w));
        return;
    }
    std::string result;
    const size_t n = b.alive_count[enemy_side];
    for (size_t pos = 0; pos < n; ++pos) {
        player& enemy = w.players[b.alive[enemy_side][pos]];
        if (!(caster.stats[stat::wisdom] >= Random(w.rng, 85))) continue;
        result += strike_enemy(w, caster, enemy, static_cast<int>(enemy_side) + 1, s, m);
    }
    if (result.empty()) result = "никто не постарадал";

    // The caster's side colour is taken now: ending the battle takes everyone off the sides.
    const std::string caster_name = caster_font(caster);
    std::string deaths;
    for (int side = 0; side < 2; ++side) {
        death_check_side(w, side, deaths, DeathLine::spell);
        if (b.alive_count[static_cast<size_t>(side)] == 0) deaths.insert(0, end_battle(w));
    }
    prepend_block(w, stamp(w) + deaths + caster_name + std::string(s.text) + result +
                         std::string(kLogSeparator));
}

void sharpen(World& w, Command& c, size_t index, int plus) {
    c.redirect_to("about:fiz");
    if (auto message = sharpen_weapon(w, index, plus)) w.platform.message(*message);
}

// Whether the battle knows what the spell does (apply_spell below). An item whose spell it does
// not know is told so, and keeps its charge.
bool spell_has_effect(std::string_view spell) {
    if (spell == "clon" || spell == "heal" || spell == "zatoch5" || spell == "zatoch10")
        return true;
    for (const AreaSpell& s : kAreaSpells)
        if (spell == s.spell) return true;
    return false;
}

void apply_spell(World& w, Command& c, size_t index) {
    const TMagic m = w.user().invent[index].magic;
    if (m.spell == "clon") return clone(w, c);
    if (m.spell == "heal") return heal(w, c, m);
    if (m.spell == "zatoch5") return sharpen(w, c, index, 5);
    if (m.spell == "zatoch10") return sharpen(w, c, index, 10);
    for (const AreaSpell& s : kAreaSpells)
        if (m.spell == s.spell) return area_spell(w, c, s, m);
}

// Where a spell is used from: a scroll in a spell slot (`useMagic`), or a worn item whose spell
// may be activated in its slot (`usepos`).
enum class SpellSource { spell_slot, worn };

// The item of a use that may go ahead, or nullptr. Only what the battle page's equipment block
// offers: the item is in a slot of the command's kind, the character meets its requirements
// (level and stats, intellect among them) and it has a charge left. An item lying in the
// backpack, or one above the character, casts nothing whatever the address says.
item* usable_spell(World& w, const Command& c, SpellSource source) {
    const auto index = index_arg(c, 2);
    if (!index) return nullptr;
    player& u = w.user();
    item* it = owned_item(u, static_cast<size_t>(*index));
    if (!it || it->magic.spell.empty() || it->magic.charges_used >= it->magic.charges_max)
        return nullptr;
    const auto i = static_cast<size_t>(*index);
    const bool offered = source == SpellSource::spell_slot ? spell_slot_of(u, i) >= 0
                                                           : worn_slot_of(u, i) >= 0 && it->pos;
    if (!offered || !meets_item_requirements(u, *it)) return nullptr;
    return it;
}

void use_spell(World& w, Command& c, SpellSource source) {
    c.redirect_to(battle_or_location(w));
    player& u = w.user();
    if (!user_fights(w) || !zone_strings_fit(u, c.arg(0), c.arg(1))) return;
    if (!usable_spell(w, c, source)) return;
    const auto index = static_cast<size_t>(*index_arg(c, 2));
    if (!spell_has_effect(u.invent[index].magic.spell)) {
        prepend_block(w, stamp(w) + "У «" + escape_html(u.invent[index].name) +
                             "» нет действия в бою: заряд не потрачен.<br>\n\r" +
                             std::string(kLogSeparator));
        return;
    }

    if (u.invent[index].magic.cast_with_hit) {
        const int target = current_target(w);
        if (target >= 0 && w.players[static_cast<size_t>(target)].hp > 0)
            prepend_battle_log(w, user_turn(w, c.arg(0), c.arg(1)));
    }
    // Nothing wears during a turn, so no item has left the inventory and the index still names
    // the spell item.
    if (!is_owned_index(u, index)) return;
    item& it = u.invent[index];
    ++it.magic.charges_used;
    if (it.slot == kSlotScroll && it.wear < 65535) ++it.wear;

    const double rate =
        spell_success_rate(it.magic.chance, it.reqs[stat::intellect], u.props[prop::intellect]);
    if (!(rate > Random(w.rng, 100))) {
        prepend_block(w, stamp(w) + caster_font(u) + "</font> не смог использовать магию." +
                             "<br>\n\r" + std::string(kLogSeparator));
        return;
    }
    // The turn that came with the spell may have ended the battle.
    if (user_fights(w)) apply_spell(w, c, index);
}

}  // namespace

double spell_success_rate(int chance, int required_intellect, int intellect) {
    // Without an intellect requirement the item's own chance is the rate.
    if (required_intellect == 0) return chance;
    return chance +
           static_cast<double>(intellect - required_intellect) * chance / required_intellect;
}

void use_magic(World& w, Command& c) {
    use_spell(w, c, SpellSource::spell_slot);
}

void use_pos(World& w, Command& c) {
    use_spell(w, c, SpellSource::worn);
}

}  // namespace rg
